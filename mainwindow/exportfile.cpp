/*
 * Turns one unit's municipality table into comma-separated text in code page 1252 and writes it
 * through a temporary file that takes the target's name only when complete. toCp1252 decodes UTF-8
 * one sequence at a time and maps each code point through cp1252Byte, and exportText uses it for
 * the header and for each entry's name. writeWhole creates the temporary beside the target, then
 * writes, flushes, closes, moves and syncs the folder, throwing a WriteError at the first step
 * that fails. reasonText turns the code of such an error into a Portuguese sentence.
 */
#include "mainwindow/exportfile.h"

#include <algorithm>
#include <cerrno>
#include <random>

#include "mainwindow/numbers.h"
#include "mainwindow/osfile.h"

std::string exportFileName(const std::string& abbrev)
{
    return "ZB-" + abbrev + ".TXT";
}

namespace {

// Code points of bytes 0x80 to 0x9F in code page 1252; 0 where undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Code points below 0x80 and from 0xA0 to 0xFF are the same byte in both encodings, and an
// undefined slot of 0x80 to 0x9F keeps its own control character; any other code point is searched
// for in the table and becomes '?' when it is absent.
char cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    if (c <= 0x9F && kHigh[c - 0x80] == 0) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string toCp1252(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // Sequence length from the lead byte: 110xxxxx gives 2, 1110xxxx gives 3 and 11110xxx
        // gives 4, while a continuation byte or 0xF8 and above gives 0. For example, 0xC3 >> 5 is
        // 6, so C3 A3 is a two-byte sequence.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // A bad lead byte, or a sequence cut off by the end of the string, costs one '?' and a
        // single byte, and decoding resumes at the next byte.
        if (len == 0 || i + static_cast<size_t>(len) > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, with a mask of 0x7F >> 2 = 0x1F for two bytes, and
        // then adds six bits per continuation byte: C3 A3 gives (0x03 << 6) | 0x23 = 0xE3.
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out += cp1252Byte(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string exportText(State& s)
{
    // The header goes through the same conversion as the names, so its accented letter also
    // becomes one byte.
    std::string t = toCp1252("\"Município\",\"Lat\",\"Lon\",\"Alt\",\"ZB\"") + "\r\n";
    const int16_t n = s.NCid;
    // Counts with the State's own Cont, so the caller's Cont is changed; n is read once, and with
    // NCid 0 only the header line is returned.
    for (s.Cont = 1; s.Cont <= n; s.Cont.step()) {
        const int i = s.Cont;
        t += '"' + toCp1252(s.Munic[i]) + '"';
        // After the quoted name come latitude, longitude, altitude and zone, each formatted by
        // plainNumber with '.' passed to it, all on one CRLF-ended line.
        for (float v : {s.CidLat[i], s.CidLon[i], s.CidAlt[i], s.Zona[i]}) t += ',' + plainNumber(v, '.');
        t += "\r\n";
    }
    return t;
}

namespace {

// A free name for the temporary file: as long as the target's name (at least 7
// characters), so that it fits wherever the target's path fits.
std::string tempName(size_t length)
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, seeded once from random_device, so successive calls draw different
    // names.
    thread_local std::minstd_rand gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 35);
    std::string name = "~";
    while (name.size() < std::max<size_t>(length, 7)) name += kChars[pick(gen)];
    return name;
}

}  // namespace

void writeWhole(const std::string& path, const std::string& bytes, bool mayReplace)
{
    using Step = WriteError::Step;
    osfile::Failure f;
    auto fail = [&](Step step, const char* what) { throw WriteError(path + ": " + what + ": " + f.reason, f.code, step); };
    // The temporary gets the target's folder part and only a new name, so it lives in the same
    // folder as the target.
    const size_t at = osfile::nameStart(path);
    std::string tmp;
    osfile::Handle h{};
    // A clash with an existing name draws a new name and tries again; any other failure, or a
    // clash on the hundredth try, throws with Step::create.
    for (int tries = 0;; ++tries) {
        tmp = path.substr(0, at) + tempName(path.size() - at);
        if (osfile::create(tmp, mayReplace ? path : std::string(), h, f)) break;
        if (f.code != std::errc::file_exists || tries == 99) fail(Step::create, "cannot create");
    }
    if (mayReplace) osfile::keepAccess(h, path);
    bool ok = true;
    // writeSome may write fewer bytes than asked, so the loop resumes at done; a return of 0
    // counts as a failure and ends the loop.
    for (size_t done = 0; ok && done < bytes.size();) {
        const size_t w = osfile::writeSome(h, bytes.data() + done, bytes.size() - done, f);
        ok = w > 0;
        done += w;
    }
    // Flush runs only after every byte was written.
    ok = ok && osfile::flush(h, f);
    // Close always runs, and its failure is kept apart so that it replaces f only when nothing
    // earlier failed, keeping the first failure's reason.
    osfile::Failure closing;
    if (!osfile::close(h, closing) && ok) {
        ok = false;
        f = closing;
    }
    if (!ok) {
        osfile::remove(tmp);
        fail(Step::write, "cannot write");
    }
    // Only this step puts the new bytes under the target's name; when it fails, the temporary is
    // removed before the error is thrown.
    if (!osfile::move(tmp, path, mayReplace, f)) {
        osfile::remove(tmp);
        fail(Step::move, mayReplace ? "cannot replace" : "cannot take the name");
    }
    // Nothing is removed here because the temporary already bears the target's name, so the
    // error's written() is true.
    if (!osfile::syncFolder(path, f)) fail(Step::syncFolder, "written, but cannot sync the folder");
}

std::string reasonText(std::error_code code)
{
    struct Reason {
        std::error_condition code;
        const char* text;
    };
    using std::errc;
    static const Reason reasons[] = {
        {errc::permission_denied, "sem permissão para gravar"},
        {errc::operation_not_permitted, "sem permissão para gravar"},
        {errc::no_space_on_device, "não há espaço livre no disco"},
#ifdef EDQUOT
        {std::error_condition(EDQUOT, std::generic_category()), "a cota de espaço do usuário no disco se esgotou"},
#endif
        {errc::no_such_file_or_directory, "a pasta não existe"},
        {errc::not_a_directory, "a pasta não existe"},
        {errc::is_a_directory, "já existe uma pasta com o nome do arquivo"},
        {errc::file_exists, "já existe um arquivo ou pasta com esse nome"},
        {errc::read_only_file_system, "o disco só permite leitura"},
        {errc::device_or_resource_busy, "o arquivo está em uso por outro programa"},
        {errc::text_file_busy, "o arquivo está em uso por outro programa"},
        {errc::too_many_files_open, "há arquivos abertos demais"},
        {errc::too_many_files_open_in_system, "há arquivos abertos demais"},
        {errc::cross_device_link, "o arquivo pertence a outro disco"},
        {errc::filename_too_long, "o nome do arquivo é longo demais"},
        {errc::file_too_large, "o arquivo passa do tamanho permitido"},
        {errc::io_error, "erro de leitura ou gravação no disco"},
        {errc::too_many_symbolic_link_levels, "há links simbólicos demais no caminho"},
#ifdef ESTALE
        {std::error_condition(ESTALE, std::generic_category()), "a pasta ou o arquivo não existe mais no servidor"},
#endif
        {errc::invalid_argument, "o disco recusou a operação (argumento inválido)"},
    };
    // The fallback text, for example "erro do sistema número 22" for code 22.
    const std::string number = "erro do sistema número " + std::to_string(code.value());
#ifdef _WIN32
    // A Windows number that codeOf leaves as it is has no text of its own,
    // whatever errno value the same number stands for.
    if (code.category() == std::system_category()) return number;
#else
    // The system's numbers are errno values.
    if (code.category() == std::system_category()) code = {code.value(), std::generic_category()};
#endif
    // Comparing an error_code with an error_condition uses the category's equivalence, and the
    // first matching entry gives the text.
    for (const Reason& r : reasons)
        if (code == r.code) return r.text;
    return number;
}
