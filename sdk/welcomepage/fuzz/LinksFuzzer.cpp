// Links the welcome page hands back, from anywhere: a link reaches a hook
// only with a number the page offered, and a file link resolves only to a
// file inside the documentation folder. The input is the link (UTF-8).
#include <welcomepage/WelcomeScreenManagerAbstract.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Offers three menu options, four items in list 1 and two in list 2, and
// keeps the last hook call.
class Manager : public vantrex::ui::WelcomeScreenManagerAbstract {
public:
    explicit Manager(const std::string& files)
    {
        setFilesDirectory(files);
        for (const char* option : {"Open Data", "Open Project", "Exit"})
            addMenuOption(option);
        setMRU1List("Recent Projects", {"a", "b", "c", "d"});
        setMRU2List("Recent Files", {"x", "y"});
    }

    void initProduct() override {}
    void initMenuOptions() override {}
    void initMRULists() override {}
    void initInfo() override {}
    void refreshPage() override {}
    void menuOptionSelected(int option) override
    {
        last = "option";
        value = option;
    }
    void mruItemSelected(int list, int item) override
    {
        last = "item";
        value = list * 100 + item;
    }
    void closeRequested() override { last = "close"; }
    void reportError(const std::string&) override { last = "error"; }

    std::string last;
    int value = 0;
};

QString root;
Manager* manager = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/welcomepage-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    root = QString::fromLocal8Bit(folder);
    const QString files = root + "/install";
    QDir().mkpath(files + "/doc");
    QDir().mkpath(root + "/outside");
    QFile(files + "/doc/manual.pdf").open(QIODevice::WriteOnly);
    QFile(root + "/outside/secret.pdf").open(QIODevice::WriteOnly);
    QFile::link(root + "/outside", files + "/doc/linked");
    QFile::link(root + "/outside/later.pdf", files + "/doc/dangling.pdf");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    manager = new Manager(files.toStdString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QUrl url(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size)));

    manager->last.clear();
    const bool controlled = manager->isControlledUrl(url);
    manager->urlSelected(url);
    if (controlled) {
        const int v = manager->value;
        require((manager->last == "option" && v >= 1 && v <= 3) ||
                (manager->last == "item" && ((v >= 101 && v <= 104) || (v >= 201 && v <= 202))));
    } else {
        require(manager->last == "error");
    }

    const QUrl file = manager->getFileFullUrl(url);
    if (!file.isEmpty()) {
        const QString path = file.toLocalFile();
        const QString inside = root + "/install/";
        require(QDir::cleanPath(path).startsWith(inside));
        // Followed through every link, it stays inside too (when it exists).
        const QString real = QFileInfo(path).canonicalFilePath();
        require(real.isEmpty() || real.startsWith(QFileInfo(root + "/install").canonicalFilePath() + "/"));
        require(!QFileInfo(path).isSymLink() || QFileInfo(path).exists());
    }
    return 0;
}
