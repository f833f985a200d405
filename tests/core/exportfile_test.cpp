#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "mainwindow/exportfile.h"
#include "municipal_data/loaders.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "\"Munic\xEDpio\",\"Lat\",\"Lon\",\"Alt\",\"ZB\"\r\n";

std::string readAll(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

struct TempDir {
    fs::path path;
    TempDir()
    {
        std::string t = (fs::temp_directory_path() / "klimara-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~TempDir()
    {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(path);
    }
};

}  // namespace

TEST(ExportFile, Name)
{
    EXPECT_EQ(exportFileName("DF"), "ZB-DF.TXT");
}

TEST(ExportFile, HeaderIs36BytesOfCodePage1252)
{
    State s;
    const std::string t = exportText(s);
    EXPECT_EQ(t, kHeader);
    ASSERT_EQ(t.size(), 36u);
    EXPECT_EQ(static_cast<unsigned char>(t[6]), 237);  // the í of Município
}

TEST(ExportFile, FederalDistrict)
{
    State s;
    AUF07(s);
    EXPECT_EQ(exportText(s), kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n");
}

TEST(ExportFile, AcreInTableOrder)
{
    State s;
    AUF01(s);
    const std::string t = exportText(s);
    const std::string start =
        kHeader + "\"Acrel\xE2ndia\",-9.82,66.88,25,8\r\n\"Assis Brasil\",-10.94,69.57,239,8\r\n";
    EXPECT_EQ(t.substr(0, start.size()), start);
    EXPECT_NE(t.find("\"Senador Guiomard\",-10.15,67.74,201,8\r\n\"Sena Madureira\",-9.06,68.65,150,8\r\n"),
              std::string::npos);
    EXPECT_TRUE(t.ends_with("\"Xapuri\",-10.65,68.5,150,8\r\n"));
    EXPECT_EQ(s.Cont, 23);
}

TEST(ExportFile, ValuesBetweenMinusOneAndOneKeepTheirZero)
{
    State s;
    AUF03(s);
    const std::string t = exportText(s);
    EXPECT_NE(t.find("\"Macap\xE1\",-0.04,51.06,16,8\r\n"), std::string::npos);
    EXPECT_NE(t.find("\"Itaubal\",0.71,50.8,27,8\r\n"), std::string::npos);
}

TEST(ExportFile, Cp1252KeepsControlCharacterAsItsByte)
{
    EXPECT_EQ(toCp1252("A\xC2\x81" "B"), std::string("A\x81" "B"));
    EXPECT_EQ(toCp1252("ç€—"), std::string("\xE7\x80\x97"));
    EXPECT_EQ(toCp1252("Ω"), "?");
    State s;
    s.Munic[1] = "Ba\xC2\x81nia";
    s.NCid = 1;
    EXPECT_NE(exportText(s).find(std::string("\"Ba\x81nia\",0,0,0,0\r\n")), std::string::npos);
}

TEST(ExportFile, WriteReplacesWholeFile)
{
    TempDir d;
    const fs::path p = d.path / "ZB-DF.TXT";
    writeWhole(p.string(), "first, longer content\r\n");
    writeWhole(p.string(), "second\r\n");
    EXPECT_EQ(readAll(p), "second\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);
}

TEST(ExportFile, WriteFailingHalfwayLeavesEarlierFileAndNamesPath)
{
    TempDir d;
    const fs::path p = d.path / "ZB-AC.TXT";
    writeWhole(p.string(), "earlier\r\n");
    // The disk "fills" after 16 bytes: the write fails halfway, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    try {
        writeWhole(p.string(), std::string(100, 'x'));
    } catch (const WriteError& e) {
        error = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_NE(error.find(p.string()), std::string::npos) << error;
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_EQ(readAll(p), "earlier\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path), fs::directory_iterator()), 1);  // no leftover
}

TEST(ExportFile, FailedWriteIntoMissingFolder)
{
    TempDir d;
    const fs::path p = d.path / "gone" / "ZB-AC.TXT";
    try {
        writeWhole(p.string(), "x");
        FAIL() << "no error";
    } catch (const WriteError& e) {
        EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos);
    }
}
