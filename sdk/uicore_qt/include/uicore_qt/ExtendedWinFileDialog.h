#pragma once
// The program's "native" file dialog. On this platform it is a Qt dialog
// too; on top of QExtendedFileDialog it offers
//  - the current filter index as an observable property counted from 1
//    (0 while there are no filters);
//  - accept options: alternatives of the accept button, each with a text
//    and an identifier; with several, the button carries a menu of them;
//    pressing the button itself (or Return, or a double click) uses the
//    first;
//  - custom check boxes bound to boolean properties.
// close() ends a running dialog as accepted with no accept option chosen, so
// the caller goes on with what the dialog shows (a loader that collects its
// own files, for example); the window's own close button cancels.

#include <uicore_qt/QExtendedFileDialog.h>

#include <property/PropertyAbstract.h>

#include <boost/shared_ptr.hpp>
#include <boost/signals2/connection.hpp>

#include <memory>
#include <utility>
#include <vector>

class QMenu;
class QPushButton;

class UICORE_QT_EXPORT ExtendedWinFileDialog : public QExtendedFileDialog {
    Q_OBJECT
public:
    // useAcceptOptions false: the accept options are kept but the accept
    // button never shows them (selectedAcceptMenuOption still reports the
    // first).
    ExtendedWinFileDialog(QWidget* parent, const std::string& caption, const std::string& directory,
                          const std::string& filter, const std::string& helpPage, QFileDialog::AcceptMode mode,
                          bool useAcceptOptions);
    ~ExtendedWinFileDialog() override;

    // The filter index, 1 for the first name filter. Setting it selects that
    // filter; a value outside 1..count is refused.
    vantrex::PropertyAbstract<int>& currentFilterIndex();
    const vantrex::PropertyAbstract<int>& currentFilterIndex() const;

    void addAcceptMenuOption(const QString& text, int identifier);
    void clearAcceptMenuOptions();
    std::vector<std::pair<QString, int>> acceptMenuOptions() const { return m_options; }
    // The option the dialog was accepted with: the one chosen from the menu,
    // else the first; -1 when there are none or the dialog was not accepted
    // through its button.
    int selectedAcceptMenuOption() const { return m_selectedOption; }

    // A check box showing and editing the property (the dialog keeps the
    // property alive). Returns the box; it belongs to the dialog.
    QWidget* addCustomCheckBox(const QString& text, boost::shared_ptr<vantrex::PropertyAbstract<bool>> property);

    bool close();

    void accept() override;
    void done(int result) override;

protected:
    void applyScriptedAnswer(const vantrex::ui::ScriptedFileDialogAnswer& answer) override;

private:
    class FilterIndexProperty;

    void rebuildAcceptButton();
    QPushButton* acceptButton() const;
    void chooseOptionAndAccept(int identifier);

    std::unique_ptr<FilterIndexProperty> m_filterIndex;
    bool m_useAcceptOptions;
    std::vector<std::pair<QString, int>> m_options;
    int m_selectedOption = -1;
    int m_menuChoice = -1;
    bool m_menuChoiceSet = false;
    bool m_doneCalled = false;
    QMenu* m_menu = nullptr;
    QWidget* m_checkBoxRow = nullptr;
    std::vector<boost::shared_ptr<vantrex::PropertyAbstract<bool>>> m_checkBoxProperties;
    std::vector<boost::signals2::scoped_connection> m_checkBoxConnections;
};
