/*
 * Turns the bytes of a PNG, JPEG or GIF into a bitmap of premultiplied 32-bit pixels, or into an
 * error text. decodePicture clamps the side limit, picks a decoder by the leading bytes and passes
 * the limit on as Limits. Each decoder checks the declared size before it creates a bitmap, and
 * marks the bitmap dirty once its pixels are written. A PNG or GIF over the limit is refused,
 * while a JPEG is first tried at smaller scales. libjpeg reports errors through longjmp, so the
 * order of the set-up steps in decodeJpeg and readJpeg matters.
 */
#include "platform/display/PictureDecoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace lobwick::platform {

namespace {

// A JPEG is read at its full size before scaling; beyond this its coefficient buffers alone
// would cost hundreds of megabytes.
constexpr std::int64_t maxJpegSourcePixels = std::int64_t{1} << 25;
// libjpeg refuses virtual arrays (whole-image buffers of progressive files) beyond this.
constexpr long maxJpegMemory = 128L << 20;
// A progressive file of thousands of tiny scans costs seconds for a few bytes each.
constexpr int maxJpegScans = 256;

bool startsWith(std::string_view bytes, std::string_view magic) {
    // The length is compared first, so memcmp never reads past the end of a short input.
    return bytes.size() >= magic.size() && std::memcmp(bytes.data(), magic.data(), magic.size()) == 0;
}

std::uint32_t opaque(unsigned r, unsigned g, unsigned b) {
    // Nothing is masked, so each channel must already be 0..255: (255, 128, 0) gives 0xFFFF8000.
    // With full alpha the premultiplied value is the plain colour.
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

struct Limits {
    int maxSide;

    bool fits(std::int64_t w, std::int64_t h) const {
        // The sides are checked before the product, and the 64-bit parameters keep the product
        // from overflowing int.
        return w > 0 && h > 0 && w <= maxSide && h <= maxSide && w * h <= maxPicturePixels;
    }
    std::string refusal(std::int64_t w, std::int64_t h) const {
        return "picture of " + std::to_string(w) + "x" + std::to_string(h) + " refused (at most " +
               std::to_string(maxSide) + " a side)";
    }
};

std::uint32_t* rowOf(BitmapData& bitmap, int y) {
    // The stride is in bytes, so the offset is added before the cast to pixels; widening y first
    // keeps the multiplication out of int.
    return reinterpret_cast<std::uint32_t*>(bitmap.data() + static_cast<std::ptrdiff_t>(y) * bitmap.stride());
}

// ---- PNG: libpng's simplified reader, which keeps its own error jumps inside libpng.

DecodedPicture decodePng(std::string_view bytes, const Limits& limits) {
    DecodedPicture out;
    png_image image{};
    // libpng's simplified reader requires a zeroed structure with the version set before the first
    // call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        out.error = std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        return out;
    }
    // Only the header has been read here, so an oversized picture costs no pixel memory.
    if (!limits.fits(image.width, image.height)) {
        out.error = limits.refusal(image.width, image.height);
        png_image_free(&image);
        return out;
    }
    // Straight into the surface, in Cairo's byte order; premultiplied afterwards.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    auto bitmap = BitmapData::create(static_cast<int>(image.width), static_cast<int>(image.height), 0);
    // For these 8-bit formats libpng counts the row stride in one-byte components, so the bitmap's
    // byte stride can be passed as it is. libpng releases its own state when the read completes,
    // which is why the good path has no png_image_free.
    if (!png_image_finish_read(&image, nullptr, bitmap->data(), bitmap->stride(), nullptr)) {
        out.error = std::string("damaged PNG: ") + image.message;
        png_image_free(&image);
        return out;
    }
    for (int y = 0; y < bitmap->height(); ++y) {
        std::uint32_t* row = rowOf(*bitmap, y);
        for (int x = 0; x < bitmap->width(); ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            // At full alpha premultiplying changes nothing.
            if (a == 255) continue;
            // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100. At alpha 0 the colour becomes 0.
            const unsigned r = (((p >> 16) & 0xFF) * a + 127) / 255;
            const unsigned g = (((p >> 8) & 0xFF) * a + 127) / 255;
            const unsigned b = ((p & 0xFF) * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    bitmap->markDirty();
    out.bitmap = std::move(bitmap);
    return out;
}

// ---- JPEG: libjpeg-turbo, with every error and warning ending the decode through a longjmp back
// into readJpeg, whose frame holds nothing with a destructor.

struct JpegFailure {
    // Must stay the first member: libjpeg knows only this part, and the callbacks cast its address
    // back to the whole JpegFailure.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jpegFail(j_common_ptr cinfo) {
    auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, failure->message);
    // libjpeg does not expect its error handler to return, so control leaves here for the latest
    // setjmp, with the text already saved.
    std::longjmp(failure->jump, 1);
}

// Warnings are corrupt data that libjpeg would paint grey; a damaged picture is refused instead.
void jpegMessage(j_common_ptr cinfo, int level) {
    // Negative levels are warnings; trace messages, from 0 up, are ignored.
    if (level < 0) jpegFail(cinfo);
}

void jpegProgress(j_common_ptr cinfo) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    // libjpeg calls this monitor repeatedly while it works, so the limit takes effect in the
    // middle of a decode, before the remaining scans are paid for.
    if (decompress->input_scan_number > maxJpegScans) {
        auto* failure = reinterpret_cast<JpegFailure*>(cinfo->err);
        std::snprintf(failure->message, sizeof failure->message, "more than %d scans", maxJpegScans);
        std::longjmp(failure->jump, 1);
    }
}

struct JpegRead {
    jpeg_decompress_struct cinfo{};
    JpegFailure failure{};
    jpeg_progress_mgr progress{};
    // Set by decodeJpeg before readJpeg runs, which uses it without a null check.
    const Limits* limits = nullptr;
    std::shared_ptr<BitmapData> bitmap;
    std::string refusal;
};

// Returns false with failure.message or refusal set. All state lives in `read`, so nothing here is
// left indeterminate by the jump.
bool readJpeg(JpegRead& read, std::string_view bytes) {
    j_decompress_ptr cinfo = &read.cinfo;
    // Replaces the jump target set in decodeJpeg, so libjpeg errors from here on return false
    // through this frame while it is still active.
    if (setjmp(read.failure.jump)) return false;
    // libjpeg reads straight from these bytes, so they must stay in place until the decode ends.
    jpeg_mem_src(cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    cinfo->mem->max_memory_to_use = maxJpegMemory;
    read.progress.progress_monitor = jpegProgress;
    cinfo->progress = &read.progress;
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK) {
        read.refusal = "damaged JPEG: no picture in it";
        return false;
    }
    const std::int64_t w = cinfo->image_width, h = cinfo->image_height;
    // The limit is 33,554,432 pixels: 8000x4000 goes on to scaling, 8000x5000 is refused whatever
    // scale might fit.
    if (w <= 0 || h <= 0 || w * h > maxJpegSourcePixels) {
        read.refusal = read.limits->refusal(w, h);
        return false;
    }
    // The largest eighth that fits: libjpeg scales in its inverse DCT, before any full-size buffer.
    cinfo->scale_denom = 8;
    // With a side limit of 2048, a width of 6000 gives 2250 at three eighths and 1500 at two, so
    // the loop stops at two if the height and pixel count fit as well. When even one eighth is too
    // large the function returns, so a fitting scale is always set after the loop.
    for (unsigned eighths = 8; eighths >= 1; --eighths) {
        cinfo->scale_num = eighths;
        // Works out the output size from the scale without starting the decode.
        jpeg_calc_output_dimensions(cinfo);
        if (read.limits->fits(cinfo->output_width, cinfo->output_height)) break;
        if (eighths == 1) {
            read.refusal = read.limits->refusal(w, h);
            return false;
        }
    }
    // libjpeg turns YCCK into CMYK but neither of them into RGB, so that last step is done by hand
    // in the row loop.
    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(cinfo);
    const int width = static_cast<int>(cinfo->output_width);
    read.bitmap = BitmapData::create(width, static_cast<int>(cinfo->output_height), 0);
    // Taken from libjpeg's image pool, so the row is freed with the decoder even when an error
    // jumps out of the loop.
    JSAMPARRAY row = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                                 cinfo->output_width * cinfo->output_components, 1);
    while (cinfo->output_scanline < cinfo->output_height) {
        // Read before jpeg_read_scanlines, which moves output_scanline on to the next row.
        const int y = static_cast<int>(cinfo->output_scanline);
        if (jpeg_read_scanlines(cinfo, row, 1) != 1) {
            read.refusal = "damaged JPEG: a row could not be read";
            return false;
        }
        std::uint32_t* dst = rowOf(*read.bitmap, y);
        const JSAMPLE* src = row[0];
        for (int x = 0; x < width; ++x) {
            if (cmyk) {
                // Adobe's files store CMYK inverted, as libjpeg hands it out.
                const unsigned k = src[4 * x + 3];
                // Stored inverted, 255 means no ink, so each value scaled by k is already the
                // light left: 200 with k = 128 gives 100.
                dst[x] = opaque(src[4 * x] * k / 255, src[4 * x + 1] * k / 255, src[4 * x + 2] * k / 255);
            } else {
                dst[x] = opaque(src[3 * x], src[3 * x + 1], src[3 * x + 2]);
            }
        }
    }
    // Reads on to the end of the image data, so damage found after the last row still refuses the
    // picture.
    jpeg_finish_decompress(cinfo);
    return true;
}

DecodedPicture decodeJpeg(std::string_view bytes, const Limits& limits) {
    DecodedPicture out;
    JpegRead read;
    read.limits = &limits;
    // Fills the manager with defaults, so it has to come before the two overrides. It also
    // precedes jpeg_create_decompress, which clears the rest of cinfo but keeps err; other fields,
    // such as progress, are therefore set later in readJpeg.
    read.cinfo.err = jpeg_std_error(&read.failure.manager);
    read.failure.manager.error_exit = jpegFail;
    read.failure.manager.emit_message = jpegMessage;
    // Its own error handler above: a failure to create longjmps like any other.
    if (setjmp(read.failure.jump)) {
        out.error = std::string("JPEG decoder not started: ") + read.failure.message;
        return out;
    }
    jpeg_create_decompress(&read.cinfo);
    const bool ok = readJpeg(read, bytes);
    // Runs after success and failure alike; the bitmap is not libjpeg's memory and outlives it.
    jpeg_destroy_decompress(&read.cinfo);
    if (!ok) {
        // An empty refusal means readJpeg ended through a jump, and the text is then in
        // failure.message.
        out.error =
            !read.refusal.empty() ? read.refusal : std::string("damaged JPEG: ") + read.failure.message;
        return out;
    }
    read.bitmap->markDirty();
    out.bitmap = std::move(read.bitmap);
    return out;
}

// ---- GIF: giflib over the bytes in memory, reading records up to the first frame only (DGifSlurp
// would keep every frame of the file).

struct GifSource {
    std::string_view bytes;
    std::size_t at = 0;
};

int readGifBytes(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const std::size_t n =
        std::min(static_cast<std::size_t>(std::max(wanted, 0)), source->bytes.size() - source->at);
    std::memcpy(buffer, source->bytes.data() + source->at, n);
    source->at += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int ignored = 0;
        // Closes the file on each of decodeGif's many early returns; the close error is dropped,
        // as the outcome is settled by then.
        DGifCloseFile(gif, &ignored);
    }
};

std::string gifError(const char* what, int code) {
    const char* text = GifErrorString(code);
    return std::string("damaged GIF: ") + what + " (" + (text ? text : "unknown error") + ")";
}

DecodedPicture decodeGif(std::string_view bytes, const Limits& limits) {
    DecodedPicture out;
    GifSource source{bytes};
    int error = 0;
    // giflib keeps the address of source, which is declared earlier and so outlives the handle.
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readGifBytes, &error));
    if (!gif) {
        out.error = gifError("no screen", error);
        return out;
    }
    const int screenW = gif->SWidth, screenH = gif->SHeight;
    if (!limits.fits(screenW, screenH)) {
        out.error = limits.refusal(screenW, screenH);
        return out;
    }
    // This value is outside the range of pixel indices, so nothing is skipped until a control
    // block names a colour.
    int transparent = NO_TRANSPARENT_COLOR;
    // Passes over records until an image descriptor is read, which leaves the reader at the
    // frame's first row.
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) {
            out.error = gifError("unreadable record", gif->Error);
            return out;
        }
        if (type == TERMINATE_RECORD_TYPE) {
            out.error = "damaged GIF: no frame in it";
            return out;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                out.error = gifError("unreadable extension", gif->Error);
                return out;
            }
            // Only the frame's own control block counts: the last one before it.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                // The block starts with its own length, so the data begins at block + 1. A later
                // control block overwrites the result of an earlier one.
                GraphicsControlBlock control{};
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                    transparent = control.TransparentColor;
            }
            // The remaining sub-blocks must be read up to the null that ends them, or the next
            // record type would be taken from the middle of the extension.
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    out.error = gifError("unreadable extension", gif->Error);
                    return out;
                }
            }
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            out.error = gifError("unreadable frame", gif->Error);
            return out;
        }
        break;
    }
    const GifImageDesc& frame = gif->Image;
    // The frame has its own size, apart from the screen's, and the row buffer below is allocated
    // from it.
    if (!limits.fits(frame.Width, frame.Height)) {
        out.error = limits.refusal(frame.Width, frame.Height);
        return out;
    }
    // The frame's own colour table takes precedence over the one shared by the file.
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours || !colours->Colors) {
        out.error = "damaged GIF: no colour table";
        return out;
    }
    // Sized to the screen, not the frame: pixels the frame doesn't reach keep their initial value.
    auto bitmap = BitmapData::create(screenW, screenH, 0);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    auto paint = [&](int y) {
        const int sy = frame.Top + y;
        // A frame may extend past the screen; its outside rows are still read from the file but
        // not painted, and columns are cut the same way below.
        if (sy < 0 || sy >= screenH) return;
        std::uint32_t* dst = rowOf(*bitmap, sy);
        for (int x = 0; x < frame.Width; ++x) {
            const int sx = frame.Left + x;
            const int index = line[static_cast<std::size_t>(x)];
            // Indices past the table are left transparent like the transparent one.
            if (sx < 0 || sx >= screenW || index == transparent || index >= colours->ColorCount) continue;
            const GifColorType& c = colours->Colors[index];
            dst[sx] = opaque(c.Red, c.Green, c.Blue);
        }
    };
    // Interlaced rows arrive in four passes.
    static constexpr int passStart[] = {0, 4, 2, 1}, passStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? passStart[pass] : 0, step = frame.Interlace ? passStep[pass] : 1;
        // For an interlaced frame of 10 rows the passes bring rows 0 and 8, then 4, then 2 and 6,
        // then 1, 3, 5, 7 and 9.
        for (int y = start; y < frame.Height; y += step) {
            if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) {
                out.error = gifError("frame cut short", gif->Error);
                // A frame that breaks off is refused whole; the rows painted so far are dropped
                // with the bitmap.
                return out;
            }
            paint(y);
        }
    }
    bitmap->markDirty();
    out.bitmap = std::move(bitmap);
    return out;
}

}  // namespace

DecodedPicture decodePicture(std::string_view bytes, int maxSide) {
    // A limit of 0 or less becomes 1, and one above 16384 is cut to that.
    const Limits limits{std::clamp(maxSide, 1, 16384)};
    // The format is judged by content alone. Inputs shorter than a signature match nothing and end
    // in the error below, with no bitmap set.
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) return decodePng(bytes, limits);
    if (startsWith(bytes, "\xFF\xD8\xFF")) return decodeJpeg(bytes, limits);
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) return decodeGif(bytes, limits);
    DecodedPicture out;
    out.error = "not a PNG, JPEG or GIF picture";
    return out;
}

}  // namespace lobwick::platform
