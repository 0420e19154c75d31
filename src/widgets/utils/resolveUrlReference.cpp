/*
 * Resolves a URL reference by cutting both strings into parts, choosing each target part from the
 * reference or the base, and writing the result back as one string. Dot segments are removed only
 * from a path that the reference supplies or that is merged with the base's. The web address check
 * uses the same splitter, then narrows the authority down to its host. Nothing here reports
 * malformed input: text that fits no other part ends up in the path.
 */
#include "widgets/utils/resolveUrlReference.h"

#include <cctype>
#include <optional>

namespace lobwick::widgets {

namespace {

struct Parts {
    std::optional<std::string> scheme;
    std::optional<std::string> authority;
    std::string path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

bool isSchemeChar(char c, bool first) {
    // The cctype functions are undefined for negative values, which a plain char may hold for
    // non-ASCII bytes.
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) return true;
    return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

// RFC 3986 appendix B, with the scheme held to its grammar so that "a b:c" reads as a path.
Parts split(std::string_view s) {
    Parts p;
    // The fragment goes first, then the query, so that a "?" inside a fragment or a ":" or "//"
    // inside either is never read as a delimiter.
    if (const auto hash = s.find('#'); hash != std::string_view::npos) {
        p.fragment = std::string(s.substr(hash + 1));
        s = s.substr(0, hash);
    }
    if (const auto mark = s.find('?'); mark != std::string_view::npos) {
        p.query = std::string(s.substr(mark + 1));
        s = s.substr(0, mark);
    }
    if (const auto colon = s.find(':'); colon != std::string_view::npos && colon > 0) {
        bool valid = true;
        for (std::size_t i = 0; i < colon && valid; ++i)
            valid = isSchemeChar(s[i], i == 0);
        if (valid) {
            p.scheme = std::string(s.substr(0, colon));
            s = s.substr(colon + 1);
        }
    }
    if (s.substr(0, 2) == "//") {
        s = s.substr(2);
        const auto slash = s.find('/');
        p.authority = std::string(s.substr(0, slash));
        s = slash == std::string_view::npos ? std::string_view() : s.substr(slash);
    }
    p.path = std::string(s);
    return p;
}

// Section 5.2.4.
std::string removeDotSegments(std::string in) {
    std::string out;
    while (!in.empty()) {
        if (in.rfind("../", 0) == 0) {
            in.erase(0, 3);
        } else if (in.rfind("./", 0) == 0) {
            in.erase(0, 2);
        } else if (in.rfind("/./", 0) == 0) {
            in.erase(0, 2);
        } else if (in == "/.") {
            in = "/";
        } else if (in.rfind("/../", 0) == 0 || in == "/..") {
            in = in == "/.." ? "/" : in.substr(3);
            // With out "/a/b" and in "/../c", in becomes "/c" and out drops to "/a". Once out is
            // empty, further ".." segments have nothing to remove.
            const auto last = out.rfind('/');
            out.erase(last == std::string::npos ? 0 : last);
        } else if (in == "." || in == "..") {
            in.clear();
        } else {
            // The search skips a leading slash; finding it again would move nothing and the loop
            // would never end.
            const auto next = in.find('/', in[0] == '/' ? 1 : 0);
            out += in.substr(0, next);
            in.erase(0, next == std::string::npos ? in.size() : next);
        }
    }
    return out;
}

// Section 5.2.3.
std::string merge(const Parts& base, const std::string& path) {
    if (base.authority && base.path.empty()) return "/" + path;
    // Replaces what follows the last slash: "/b/c" with "g" gives "/b/g".
    const auto slash = base.path.rfind('/');
    return slash == std::string::npos ? path : base.path.substr(0, slash + 1) + path;
}

// Section 5.3.
std::string join(const Parts& p) {
    std::string s;
    if (p.scheme) s += *p.scheme + ":";
    if (p.authority) s += "//" + *p.authority;
    s += p.path;
    if (p.query) s += "?" + *p.query;
    if (p.fragment) s += "#" + *p.fragment;
    return s;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string resolveUrlReference(std::string_view base, std::string_view reference) {
    const Parts b = split(base);
    const Parts r = split(reference);
    Parts t;
    if (r.scheme) {
        t.scheme = r.scheme;
        t.authority = r.authority;
        t.path = removeDotSegments(r.path);
        t.query = r.query;
    } else {
        if (r.authority) {
            t.authority = r.authority;
            t.path = removeDotSegments(r.path);
            t.query = r.query;
        } else {
            if (r.path.empty()) {
                t.path = b.path;
                t.query = r.query ? r.query : b.query;
            } else {
                t.path = removeDotSegments(r.path[0] == '/' ? r.path : merge(b, r.path));
                t.query = r.query;
            }
            t.authority = b.authority;
        }
        t.scheme = b.scheme;
    }
    // The base's fragment is dropped, even for an empty reference.
    t.fragment = r.fragment;
    return join(t);
}

bool isWebAddress(std::string_view url) {
    const Parts p = split(url);
    if (!p.scheme || !(equalsNoCase(*p.scheme, "http") || equalsNoCase(*p.scheme, "https"))) return false;
    if (!p.authority) return false;
    // The host: the authority without its user information and port.
    std::string_view host = *p.authority;
    if (const auto at = host.rfind('@'); at != std::string_view::npos) host = host.substr(at + 1);
    // A bracketed IPv6 address contains colons itself, so it must be handled before the port is
    // cut off. "[]" has its close at 1 and is refused.
    if (!host.empty() && host[0] == '[') {
        const auto close = host.find(']');
        return close != std::string_view::npos && close > 1;
    }
    // "u:p@h:80" has become "h:80" and now "h"; ":80" leaves an empty host.
    host = host.substr(0, host.find(':'));
    return !host.empty();
}

}  // namespace lobwick::widgets
