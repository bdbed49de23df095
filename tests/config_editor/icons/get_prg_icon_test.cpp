// The icon lookup over real files, folders and URLs, with the XDG folders and the icon theme
// pointed at a fixture tree so that nothing depends on this machine's desktop. Each case
// checks which picture came back by comparing it at 16 x 16 with the expected one.
#include "config_editor/GetPrgIcon.h"

#include "platform/xdg_index.h"
#include "scoped_env.h"
#include "temp_tree.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace zarventa {
namespace {

// Pictures the fixture hands out; each one distinct, and not symmetric, so that a
// mirrored or rotated picture does not pass either.
enum class Picture {
  Missing, // SUBICON1
  Generic, // SUBICON2
  OwnPng,
  OwnIco,
  OwnSvg,
  EntryPath,  // the Icon of a .desktop given as a path
  Themed,     // a theme icon named by a .desktop
  ToolEntry,  // the icon of the entry that runs an executable
  NamedTheme, // the theme icon named after an executable
  Editor,     // the default application of text/plain
  Viewer,     // the default application of image/png, its Icon a path
  Folder,     // the theme's folder icon
  Browser,    // the default application of https, by the user's default
  Mailer,     // the application of mailto, by its entry's MimeType
  Network,    // the theme's network icon
};

} // namespace
} // namespace zarventa

// Readable failures: the size and the first differing-looking pixels, not the bytes.
QT_BEGIN_NAMESPACE
void PrintTo(const QImage &image, std::ostream *os) {
  *os << "QImage " << image.width() << "x" << image.height();
  for (int y = 0; y < image.height() && y < 16; y += 5)
    for (int x = 0; x < image.width() && x < 16; x += 5)
      *os << " " << std::hex << image.pixel(x, y) << std::dec;
}
QT_END_NAMESPACE

namespace zarventa {
namespace {

QImage Pattern(QColor a, QColor b) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(b);
  QPainter painter(&image);
  painter.fillRect(0, 0, 10, 6, a);
  painter.fillRect(12, 10, 4, 6, Qt::black);
  return image;
}

QImage At16(const QIcon &icon) {
  return icon.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

void WriteText(const QString &path, const QByteArray &text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(text);
}

void WriteImage(const QString &path, const QImage &image, const char *format = nullptr) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImageWriter writer(path, format);
  ASSERT_TRUE(writer.write(image))
      << path.toStdString() << ": " << writer.errorString().toStdString();
}

void MakeExecutable(const QString &path) {
  QFile::setPermissions(path,
                        QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QByteArray Entry(const QByteArray &exec, const QByteArray &icon, const QByteArray &mimeTypes = {}) {
  QByteArray text = "[Desktop Entry]\nType=Application\nName=Fixture\nExec=" + exec + "\n";
  if (!icon.isEmpty())
    text += "Icon=" + icon + "\n";
  if (!mimeTypes.isEmpty())
    text += "MimeType=" + mimeTypes + "\n";
  return text;
}

class GetPrgIconTest : public ::testing::Test {
public:
  static constexpr const char *kUserDefaults =
      "[Default Applications]\ntext/plain=zarventa-test-editor.desktop\n"
      "x-scheme-handler/https=zarventa-test-browser.desktop\n";

  static void SetUpTestSuite() {
    EnsureIconResources();
    root_ = std::make_unique<testing::TempTree>();
    // The system's data folder holds the theme and the applications; the MIME database
    // stays the system's.
    xdg_ = std::make_unique<testing::ScopedXdgTree>(root_->Root());
    const QString data = Path("sys"), config = Path("config");

    WriteThemeAndApplications(data, config);
    WriteLookedUpFiles();
    index_ = std::make_shared<const XdgIndex>();
  }

  // The icon theme, the installed applications and the one default of the user.
  static void WriteThemeAndApplications(const QString &data, const QString &config) {
    const QString theme = data + "/icons/zarventa-test";
    WriteText(theme + "/index.theme", "[Icon Theme]\nName=Zarventa test\nDirectories=16x16/apps\n\n"
                                      "[16x16/apps]\nSize=16\nType=Fixed\n");
    const std::map<Picture, QString> themed{{Picture::Themed, "zarventa-test-themed"},
                                            {Picture::ToolEntry, "zarventa-test-tool-entry"},
                                            {Picture::NamedTheme, "zarventa-test-named"},
                                            {Picture::Editor, "zarventa-test-editor"},
                                            {Picture::Folder, "folder"},
                                            {Picture::Browser, "zarventa-test-browser"},
                                            {Picture::Mailer, "zarventa-test-mailer"},
                                            {Picture::Network, "network-workgroup"}};
    for (const auto &[picture, name] : themed)
      WriteImage(theme + "/16x16/apps/" + name + ".png", Expected(picture));
    QIcon::setThemeSearchPaths({data + "/icons"});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName("zarventa-test");

    // Installed applications and the one default of the user.
    const QString apps = data + "/applications/";
    WriteImage(Path("art/viewer.png"), Expected(Picture::Viewer));
    WriteText(apps + "zarventa-test-editor.desktop",
              Entry("/bin/true %F", "zarventa-test-editor", "text/plain;"));
    WriteText(apps + "zarventa-test-viewer.desktop",
              Entry("/bin/true %f", QFile::encodeName(Path("art/viewer.png")), "image/png;"));
    WriteText(apps + "zarventa-test-tool.desktop",
              Entry(QFile::encodeName(Path("files/bin/tool")) + " --flag %U",
                    "zarventa-test-tool-entry"));
    // The browser lists no scheme: it is the default of https by the user's choice alone.
    WriteText(apps + "zarventa-test-browser.desktop",
              Entry("/bin/true %u", "zarventa-test-browser"));
    WriteText(apps + "zarventa-test-mailer.desktop",
              Entry("/bin/true %u", "zarventa-test-mailer", "x-scheme-handler/mailto;"));
    WriteText(config + "/mimeapps.list", kUserDefaults);
  }

  // The files looked up.
  static void WriteLookedUpFiles() {
    QDir().mkpath(Path("files/folder"));
    WriteImage(Path("files/picture.png"), Expected(Picture::OwnPng));
    WriteImage(Path("files/PICTURE.PNG"), Expected(Picture::OwnPng));
    WriteImage(Path("files/icon.ico"), Expected(Picture::OwnIco), "ico");
    WriteText(Path("files/drawing.svg"),
              "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
              "<rect width='16' height='16' fill='#1e90ff'/>"
              "<rect width='10' height='6' fill='#ff8c00'/>"
              "<rect x='12' y='10' width='4' height='6' fill='#000000'/></svg>");
    WriteText(Path("files/broken.png"), "not a picture at all");
    WriteImage(Path("art/entry.png"), Expected(Picture::EntryPath));
    WriteText(Path("files/with-path.desktop"),
              Entry("true", QFile::encodeName(Path("art/entry.png"))));
    WriteText(Path("files/with-name.desktop"), Entry("true", "zarventa-test-themed"));
    WriteText(Path("files/with-name-and-suffix.desktop"),
              Entry("true", "zarventa-test-themed.png"));
    WriteText(Path("files/with-unknown-name.desktop"), Entry("true", "zarventa-test-no-such-icon"));
    WriteText(Path("files/with-missing-path.desktop"),
              Entry("true", QFile::encodeName(Path("art/gone.png"))));
    // Executables: the start of an ELF file, so their type has no text parent.
    const QByteArray elf("\x7f"
                         "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0\x3e\0",
                         20);
    for (const char *name :
         {"files/bin/tool", "files/bin/zarventa-test-named", "files/bin/plain-tool"}) {
      WriteText(Path(name), elf + QByteArray(64, '\0'));
      MakeExecutable(Path(name));
    }
    WriteText(Path("files/notes.txt"), "shopping list\n");
    // A script's type derives from text/plain, which has a default application.
    WriteText(Path("files/run.sh"), "#!/bin/sh\necho hello\n");
    MakeExecutable(Path("files/run.sh"));
    WriteText(Path("files/read-me.sh"), "#!/bin/sh\necho hello\n");
    WriteText(Path("files/report.pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  }

  static void TearDownTestSuite() {
    index_.reset();
    xdg_.reset();
    root_.reset();
  }

  static QString Path(const QString &relative) {
    return QString::fromStdString(*root_ / relative.toStdString());
  }

  // A lookup of the window's own kind, made for this one call.
  static QIcon LookUp(const QString &path, bool takeAsExisting) {
    return IconLookup(index_).Of(path, takeAsExisting);
  }

  static QImage Expected(Picture picture) {
    switch (picture) {
    // Through a pixmap as the result goes, so that half-transparent edges round alike.
    case Picture::Missing:
      return At16(QIcon(":/icons/SUBICON1.png"));
    case Picture::Generic:
      return At16(QIcon(":/icons/SUBICON2_16.png"));
    case Picture::OwnPng:
      return Pattern(Qt::red, Qt::yellow);
    case Picture::OwnIco:
      return Pattern(Qt::darkGreen, Qt::white);
    case Picture::OwnSvg:
      return Pattern(QColor("#ff8c00"), QColor("#1e90ff"));
    case Picture::EntryPath:
      return Pattern(Qt::magenta, Qt::cyan);
    case Picture::Themed:
      return Pattern(Qt::blue, Qt::lightGray);
    case Picture::ToolEntry:
      return Pattern(Qt::darkRed, Qt::green);
    case Picture::NamedTheme:
      return Pattern(Qt::darkBlue, Qt::yellow);
    case Picture::Editor:
      return Pattern(Qt::darkMagenta, Qt::white);
    case Picture::Viewer:
      return Pattern(Qt::darkCyan, Qt::red);
    case Picture::Folder:
      return Pattern(Qt::darkYellow, Qt::blue);
    case Picture::Browser:
      return Pattern(Qt::darkGreen, Qt::magenta);
    case Picture::Mailer:
      return Pattern(Qt::gray, Qt::darkRed);
    case Picture::Network:
      return Pattern(Qt::cyan, Qt::darkGray);
    }
    return {};
  }

  static std::unique_ptr<testing::TempTree> root_;
  static std::unique_ptr<testing::ScopedXdgTree> xdg_;
  static std::shared_ptr<const XdgIndex> index_;
};

std::unique_ptr<testing::TempTree> GetPrgIconTest::root_;
std::unique_ptr<testing::ScopedXdgTree> GetPrgIconTest::xdg_;
std::shared_ptr<const XdgIndex> GetPrgIconTest::index_;

struct Case;
void PrintTo(const Case &c, std::ostream *os);

struct Case {
  const char *name;
  const char *file; // under the fixture's files/; nullptr for an empty path
  bool takeAsExisting;
  Picture expected;
  bool asWritten = false; // the path as the item holds it, not under files/
};

const Case kCases[] = {
    // Existence: what is not there gets the no-entry sign.
    {"MissingPath", "nothing-here.png", false, Picture::Missing},
    {"EmptyPath", nullptr, false, Picture::Missing},
    {"OneLetterBeforeAColonIsNoScheme", "c:/nothing-here", false, Picture::Missing, true},
    {"RelativeNameWithoutScheme", "nothing-here/x:y", false, Picture::Missing, true},
    // What the desktop opens: a folder, and a URL by the application of its scheme.
    {"Folder", "folder", false, Picture::Folder},
    {"FolderTakenAsExisting", "folder", true, Picture::Folder},
    {"HttpsWithItsDefaultApplication", "https://example.org/", false, Picture::Browser, true},
    {"SchemeInUpperCase", "HTTPS://EXAMPLE.ORG/", false, Picture::Browser, true},
    {"MailtoWithTheApplicationListingIt", "mailto:me@example.org", false, Picture::Mailer, true},
    {"SchemeWithoutApplicationShowsTheNetwork", "gopher://example.org/", false, Picture::Network,
     true},
    {"MissingFileTakenAsExistingGoesOnByItsName", "gone.txt", true, Picture::Editor},
    // The file's own picture.
    {"PngFile", "picture.png", false, Picture::OwnPng},
    {"PngFileWithUpperCaseSuffix", "PICTURE.PNG", false, Picture::OwnPng},
    {"IcoFile", "icon.ico", false, Picture::OwnIco},
    {"SvgFile", "drawing.svg", false, Picture::OwnSvg},
    {"UnreadablePngShowsItsDefaultApplication", "broken.png", false, Picture::Viewer},
    // Desktop entries.
    {"DesktopEntryWithIconPath", "with-path.desktop", false, Picture::EntryPath},
    {"DesktopEntryWithThemeName", "with-name.desktop", false, Picture::Themed},
    {"DesktopEntryWithThemeNameAndSuffix", "with-name-and-suffix.desktop", false, Picture::Themed},
    // An entry runs its own program: no text editor's icon for it.
    {"DesktopEntryWithUnknownThemeName", "with-unknown-name.desktop", false, Picture::Generic},
    {"DesktopEntryWithMissingIconPath", "with-missing-path.desktop", false, Picture::Generic},
    // Executables.
    {"ExecutableWithInstalledEntry", "bin/tool", false, Picture::ToolEntry},
    {"ExecutableNamedAfterThemeIcon", "bin/zarventa-test-named", false, Picture::NamedTheme},
    {"ExecutableWithoutAnyIcon", "bin/plain-tool", false, Picture::Generic},
    // Started as itself, so its type's default application is not its program.
    {"ExecutableScriptIgnoresTheDefaultOfItsType", "run.sh", false, Picture::Generic},
    {"ScriptWithoutExecuteBitShowsTheDefaultOfItsType", "read-me.sh", false, Picture::Editor},
    // Documents.
    {"TextFileShowsItsDefaultApplication", "notes.txt", false, Picture::Editor},
    {"DocumentTypeWithoutDefaultApplication", "report.pdf", false, Picture::Generic},
};

void PrintTo(const Case &c, std::ostream *os) {
  *os << c.name;
}

class GetPrgIconCases : public GetPrgIconTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GetPrgIconCases, ShowsTheExpectedPicture) {
  const Case &c = GetParam();
  const QString path = c.file == nullptr ? QString()
                       : c.asWritten     ? QString::fromUtf8(c.file)
                                         : Path(QStringLiteral("files/") + c.file);
  const QIcon icon = LookUp(path, c.takeAsExisting);
  ASSERT_FALSE(icon.isNull());
  const QImage expected = Expected(c.expected);
  ASSERT_FALSE(expected.isNull());
  EXPECT_EQ(At16(icon), expected);
}

INSTANTIATE_TEST_SUITE_P(Chain, GetPrgIconCases, ::testing::ValuesIn(kCases),
                         [](const auto &row) { return std::string(row.param.name); });

TEST_F(GetPrgIconTest, OwnPicturesAreDistinct) {
  // Otherwise the table could not tell the chain's steps apart.
  std::vector<QImage> seen;
  for (int p = 0; p <= static_cast<int>(Picture::Network); ++p) {
    const QImage image = Expected(static_cast<Picture>(p));
    ASSERT_EQ(image.size(), QSize(16, 16)) << p;
    for (const QImage &other : seen)
      EXPECT_NE(image, other) << p;
    seen.push_back(image);
  }
}

TEST_F(GetPrgIconTest, EveryCallLooksAtTheFileAndOneWindowDecodesAPictureOnce) {
  IconLookup icons(index_);
  const QString path = Path("files/changing.png");
  WriteImage(path, Expected(Picture::OwnPng));
  EXPECT_EQ(At16(icons.Of(path, false)), Expected(Picture::OwnPng));

  // Changed while the window is open: the window keeps the picture it decoded; the next
  // window shows the new one.
  QFile::remove(path);
  WriteImage(path, Expected(Picture::OwnIco));
  EXPECT_EQ(At16(icons.Of(path, false)), Expected(Picture::OwnPng));
  EXPECT_EQ(At16(IconLookup(index_).Of(path, false)), Expected(Picture::OwnIco));

  // Gone: seen at once.
  QFile::remove(path);
  EXPECT_EQ(At16(icons.Of(path, false)), Expected(Picture::Missing));
}

TEST_F(GetPrgIconTest, ItemsOfOneSourceShareOnePicture) {
  // Pairs of different items that resolve to the same picture, and one that does not.
  const struct {
    const char *first, *second;
    bool shared;
  } pairs[] = {
      {"picture.png", "picture.png", true},                        // one image file
      {"with-name.desktop", "with-name-and-suffix.desktop", true}, // one theme name
      {"notes.txt", "read-me.sh", true},                           // one default application
      {"nothing-here", "gone.exe", true},                          // the no-entry sign
      {"run.sh", "bin/plain-tool", true},                          // the generic window
      {"picture.png", "PICTURE.PNG", false},                       // two files alike
  };
  for (const auto &pair : pairs) {
    IconLookup icons(index_);
    const QIcon first = icons.Of(Path(QStringLiteral("files/") + pair.first), false);
    const QIcon second = icons.Of(Path(QStringLiteral("files/") + pair.second), false);
    EXPECT_EQ(At16(first), At16(second)) << pair.first << " " << pair.second;
    EXPECT_EQ(first.cacheKey() == second.cacheKey(), pair.shared)
        << pair.first << " " << pair.second;
  }
}

TEST_F(GetPrgIconTest, FifoOrEndlessDeviceTakenAsExistingIsNeverRead) {
  // Named like pictures, entries and documents; a dropped file is taken as it is.
  const QString pipe = QString::fromStdString(root_->Fifo("files/special/pipe.png"));
  root_->EndlessLink("files/special/zero.desktop");
  root_->EndlessLink("files/special/zero.png");
  ASSERT_TRUE(QFile::link(pipe, Path("files/special/pipe.txt")));
  // Nothing of their own; the default application of the type their name gives.
  EXPECT_EQ(At16(LookUp(pipe, true)), Expected(Picture::Viewer));
  EXPECT_EQ(At16(LookUp(Path("files/special/zero.png"), true)), Expected(Picture::Viewer));
  EXPECT_EQ(At16(LookUp(Path("files/special/pipe.txt"), true)), Expected(Picture::Editor));
  // An entry that cannot be read is a text document, as a broken one is.
  EXPECT_EQ(At16(LookUp(Path("files/special/zero.desktop"), true)), Expected(Picture::Editor));
  // Looked up as a stored path, none of them is a file.
  EXPECT_EQ(At16(LookUp(pipe, false)), Expected(Picture::Missing));
}

TEST_F(GetPrgIconTest, HttpsWithoutAnyApplicationShowsTheNetwork) {
  const QString mimeapps = Path("config/mimeapps.list");
  WriteText(mimeapps, "[Default Applications]\ntext/plain=zarventa-test-editor.desktop\n");
  const auto withoutBrowser = std::make_shared<const XdgIndex>();
  EXPECT_EQ(At16(IconLookup(withoutBrowser).Of("https://example.org/", false)),
            Expected(Picture::Network));
  WriteText(mimeapps, kUserDefaults);
}

TEST_F(GetPrgIconTest, WithoutThemeIconsAFolderAndAUrlShowTheStylesPictures) {
  QIcon::setThemeName("zarventa-no-such-theme");
  IconLookup icons(index_);
  const QImage folder = At16(icons.Of(Path("files/folder"), false));
  const QImage network = At16(icons.Of("gopher://example.org/", false));
  const QImage styleFolder = At16(QApplication::style()->standardIcon(QStyle::SP_DirIcon));
  const QImage styleNetwork = At16(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon));
  QIcon::setThemeName("zarventa-test");
  EXPECT_EQ(folder, styleFolder);
  EXPECT_EQ(network, styleNetwork);
  EXPECT_NE(folder, network);
  EXPECT_NE(folder, Expected(Picture::Folder));
}

TEST_F(GetPrgIconTest, FallbackPicturesComeAtTheirLargeSizeToo) {
  // The item panel shows the icon at 32 x 32; the program's own pictures are drawn for it.
  const QIcon missing = LookUp(Path("files/nothing-here"), false);
  const QIcon generic = LookUp(Path("files/report.pdf"), false);
  const auto at32 = [](const QIcon &icon) {
    return icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  EXPECT_EQ(at32(missing), at32(QIcon(":/icons/SUBICON1_32.png")));
  EXPECT_EQ(at32(generic), at32(QIcon(":/icons/SUBICON2.png")));
  EXPECT_NE(at32(missing), at32(generic));
}

} // namespace
} // namespace zarventa
