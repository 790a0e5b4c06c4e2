#pragma once
// A most-recently-used list of file names kept as a fixed block of ten menu
// entries that the owner inserts into a menu. The newest file is on top;
// choosing an entry passes its file name to the owner's listener. Paths are
// kept as given ('/' is the separator; a backslash is a legal name
// character).

#include <boost/signals2/signal.hpp>

#include <QObject>

#include <list>
#include <string>
#include <vector>

class QAction;
class QWidget;

class RecentFilesMenuListenerInterface {
public:
    virtual void recentFileSelected(const std::string& fileName) = 0;
    virtual ~RecentFilesMenuListenerInterface();
};

class RecentFilesMenuInterface {
public:
    virtual void addFile(const std::string& fileName) = 0;
    virtual void removeFile(const std::string& fileName) = 0;
    virtual void clear() = 0;
    virtual void setListener(RecentFilesMenuListenerInterface* listener) = 0;
    virtual std::list<std::string> files() const = 0;
    virtual std::string file(int index) const = 0;
    virtual ~RecentFilesMenuInterface();
};

class RecentFilesMenu : public QObject, public RecentFilesMenuInterface {
    Q_OBJECT

public:
    static constexpr int kEntryCount = 10;

    explicit RecentFilesMenu(QObject* parent);
    ~RecentFilesMenu() override;

    // Appends the ten entries (hidden ones too) to the menu widget.
    void addActionsTo(QWidget* menu) const;
    // An empty name is ignored; an equal name moves to the top; the oldest
    // drops out past ten.
    void addFile(const std::string& fileName) override;
    // Removes every equal name and emits signalFileRemoved (also when none).
    void removeFile(const std::string& fileName) override;
    void clear() override;
    void setListener(RecentFilesMenuListenerInterface* listener) override;
    std::list<std::string> files() const override;
    // "" outside the list.
    std::string file(int index) const override;

    const std::vector<QAction*>& entries() const { return m_entries; }

    // Fires after removeFile.
    boost::signals2::signal<void()> signalFileRemoved;

private slots:
    void actionTriggered(bool checked);

private:
    void layOut(const std::list<std::string>& files);

    std::vector<QAction*> m_entries;
    RecentFilesMenuListenerInterface* m_listener = nullptr;
};
