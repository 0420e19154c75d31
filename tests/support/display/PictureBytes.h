#pragma once

// Small pictures made in the test, in each format the picture decoder reads: PNG through Cairo
// or zlib, JPEG through libjpeg, GIF written by hand.

#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace lobwick::test {

// A picture of one colour, as PNG bytes.
inline std::string pngOf(int w, int h, std::uint32_t argb) {
    platform::BitmapData b(w, h, argb);
    auto bytes = b.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

// A picture of one colour, as JPEG bytes at quality 95, baseline or progressive.
inline std::string jpegOf(int w, int h, std::uint32_t argb, bool progressive = false) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (std::size_t i = 0; i < row.size(); i += 3) {
        row[i] = static_cast<unsigned char>(argb >> 16);
        row[i + 1] = static_cast<unsigned char>(argb >> 8);
        row[i + 2] = static_cast<unsigned char>(argb);
    }
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.next_scanline < cinfo.image_height)
        jpeg_write_scanlines(&cinfo, rows, 1);
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

// A PNG chunk: length, type, data and its CRC.
inline std::string pngChunk(const std::string& type, const std::string& data) {
    std::string out;
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((n >> shift) & 0xFF);
    out += type + data;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + 4), static_cast<uInt>(out.size() - 4));
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((crc >> shift) & 0xFF);
    return out;
}

// A black one-bit PNG of side x side whose rows are all zeros: tiny however large it claims to be.
inline std::string blankPng(int side) {
    std::string ihdr;
    for (int i = 0; i < 2; ++i)
        for (int shift = 24; shift >= 0; shift -= 8)
            ihdr += static_cast<char>((side >> shift) & 0xFF);
    ihdr += std::string("\x01\0\0\0\0", 5);  // depth 1, grey, deflate, no filter, not interlaced
    const std::string rows(static_cast<std::size_t>(side) * (1 + (side + 7) / 8), '\0');
    uLongf packed = compressBound(static_cast<uLong>(rows.size()));
    std::string idat(packed, '\0');
    compress2(reinterpret_cast<Bytef*>(idat.data()), &packed, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), 9);
    idat.resize(packed);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", ihdr) + pngChunk("IDAT", idat) + pngChunk("IEND", "");
}

// A GIF of one colour, written with uncompressed LZW codes (a clear code after every two
// pixels keeps every code 3 bits wide).
inline std::string gifOf(int w, int h, std::uint32_t argb) {
    std::string g = "GIF89a";
    auto u16 = [&](int v) {
        g += static_cast<char>(v & 0xFF);
        g += static_cast<char>((v >> 8) & 0xFF);
    };
    u16(w);
    u16(h);
    g += static_cast<char>(0x81);  // global table of 4 colours
    g += '\0';
    g += '\0';
    const unsigned char table[12] = {static_cast<unsigned char>(argb >> 16),
                                     static_cast<unsigned char>(argb >> 8),
                                     static_cast<unsigned char>(argb),
                                     0,
                                     0,
                                     0,
                                     255,
                                     255,
                                     255,
                                     0,
                                     0,
                                     0};
    g.append(reinterpret_cast<const char*>(table), 12);
    g += ',';
    u16(0);
    u16(0);
    u16(w);
    u16(h);
    g += '\0';
    g += '\x02';  // minimum code size
    std::string data;
    unsigned bits = 0, count = 0;
    auto code = [&](unsigned c) {
        bits |= c << count;
        count += 3;
        while (count >= 8) {
            data += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    for (int i = 0; i < w * h; ++i) {
        if (i % 2 == 0) code(4);  // clear
        code(0);
    }
    code(5);  // end
    if (count) data += static_cast<char>(bits & 0xFF);
    for (std::size_t i = 0; i < data.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - i);
        g += static_cast<char>(n);
        g += data.substr(i, n);
    }
    g += '\0';
    g += ';';
    return g;
}

}  // namespace lobwick::test
