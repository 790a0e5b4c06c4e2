#include "SidebarActions.h"

#include <zqapp/AppServices.h>

#include <zqcore/Messages.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace vantrexzq {
namespace form {

namespace {

using Model = SidebarModelInterface;

void record(const char* command, const char* attribute, const std::string& value)
{
    if (MacroEngineInterface* engine = Service<MacroEngineInterface>::find())
        engine->recordCommand(command, attribute, value);
}

std::string boolText(bool on)
{
    return on ? "TRUE" : "FALSE";
}

QString fieldText(QWidget* field)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text().trimmed();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        return spin->text().trimmed();
    return {};
}

void rangeError(const std::string& label, const QString& lowest, const QString& highest)
{
    showMessageBox("Invalid value for %s. Expected a value between %s and %s.", MessageError, label,
                   lowest.toStdString(), highest.toStdString());
}

void showLines(bool on)
{
    sidebarModel().setLineLayerActive("ShowLines", on);
    record("PLOTXY", "SHOWLINES", boolText(on));
}

void showSymbols(bool on)
{
    sidebarModel().setLineLayerActive("ShowSymbols", on);
    record("PLOTXY", "SHOWSYMBOLS", boolText(on));
}

void compareDelta(bool on)
{
    record("XYCUSTOMSETUP", "DELTA", boolText(on));
    Model& model = sidebarModel();
    model.setXyFlag(Model::ShowDeltas, model.currentPageToggleChecked(Model::DeltaToggle));
    model.updatePlot();
}

void paperFrameSize(QWidget* field, Model::PaperFrameSize which, const char* label, const char* attribute)
{
    Model& model = sidebarModel();
    const int present = model.paperFrameSize(which);
    long long value = 0;
    if (!validateIntegerField(field, 1, 100, label, value)) {
        setFieldInteger(field, present);
        return;
    }
    model.setPaperFrameSize(which, static_cast<int>(value));
    if (model.paperLayoutInUse())
        model.layoutHeaderFooterFrames();
    model.markOptionsChanged();
    record("PAPERLAYOUT", attribute, std::to_string(value));
}

void deviationBand(QWidget* field)
{
    Model& model = sidebarModel();
    double value = 0.0;
    if (!validateNumberField(field, 0.0, 9999999.0, "Deviation band", value)) {
        setFieldNumber(field, model.historyMatchSelectedWeight(), "%.2f");
        return;
    }
    value = std::clamp(value, 0.0, 9999999.0);
    if (!model.historyMatchSelectedName().empty())
        model.setHistoryMatchSelectedWeight(value);
    model.updatePlot();
}

void manualPage(QWidget* field)
{
    Model& model = sidebarModel();
    const Model::ManualXy state = model.manualXy();
    const int pages = state.on ? state.pages : 0;
    model.refreshCurrentManualPage();
    long long value = state.currentPage;
    if (!validateIntegerField(field, 1, pages + 1, "Page Number", value)) {
        setFieldInteger(field, state.currentPage);
        value = state.currentPage;
    }
    if (value > pages) {
        model.addManualPage();
        return;
    }
    if (state.on && value >= 1 && value != state.currentPage) {
        model.setCurrentManualPage(static_cast<int>(value));
        if (currentPlotKind() == 6) {
            model.activateCurrentManualPage();
            model.setManualPageFrame(1);
        }
    }
    model.updateManualControls();
    record("XYFREESTYLESETUP", "PAGENUMBER", std::to_string(model.manualXy().currentPage));
}

void manualFrame(QWidget* field)
{
    Model& model = sidebarModel();
    const Model::ManualXy state = model.manualXy();
    const int frames = state.on && state.currentPage > 0 ? state.frames : 0;
    long long value = 1;
    if (!validateIntegerField(field, 1, frames + 1, "Frame Number", value)) {
        setFieldInteger(field, 1);
        value = 1;
    }
    if (value > frames)
        model.addManualFrame();
    else if (state.on && state.currentPage > 0)
        model.activateManualFrame(static_cast<int>(value));
    model.updateManualControls();
}

void manualLine(QWidget* field)
{
    Model& model = sidebarModel();
    const Model::ManualXy state = model.manualXy();
    long long value = state.currentLine;
    if (!validateIntegerField(field, 1, state.lines + 1, "Map Number", value)) {
        setFieldInteger(field, state.currentLine);
        value = state.currentLine;
    }
    if (value > state.lines) {
        if (state.on) {
            model.addManualLine();
            model.updateManualControls();
        }
        return;
    }
    model.selectManualLine(static_cast<int>(value));
    model.updateManualControls();
}

using Action = std::function<void(QWidget*, int)>;

// The action of a control, by its name without the sidebar suffix where the
// same role acts alike on every page.
const std::map<std::string, Action>& actions()
{
    static const std::map<std::string, Action> table = [] {
        std::map<std::string, Action> t;
        for (const char* page : {"S10", "S3", "S6", "S12", "S2", "S13", "S8", "S7", "S11"}) {
            t[std::string("Lines_TOG_") + page] = [](QWidget*, int on) { showLines(on != 0); };
            t[std::string("Symbols_TOG_") + page] = [](QWidget*, int on) { showSymbols(on != 0); };
        }
        for (const char* page : {"S10", "S3", "S6", "S2"})
            t[std::string("CompareData_TOG_") + page] = [](QWidget*, int on) { sidebarModel().setXyCompareMode(on); };
        for (const char* page : {"S2", "S11"}) {
            t[std::string("Sum_TOG_") + page] = [](QWidget*, int) { sidebarModel().onSumToggled(); };
            t[std::string("Avg_TOG_") + page] = [](QWidget*, int) { sidebarModel().onAverageToggled(); };
            t[std::string("IgnoreZeros_TOG_") + page] = [](QWidget*, int) { sidebarModel().onIgnoreZerosToggled(); };
            t[std::string("ZoomLock_BB_") + page] = [](QWidget*, int) { sidebarModel().onZoomLockToggled(); };
        }
        // The Delta toggles of the XY Entities and RFT pages do nothing.
        t["Delta_TOG_S2"] = [](QWidget*, int) {};
        t["Delta_TOG_S6"] = [](QWidget*, int) {};
        t["Delta_TOG_S10"] = [](QWidget*, int on) { compareDelta(on != 0); };
        t["Delta_TOG_S3"] = [](QWidget*, int on) { compareDelta(on != 0); };

        t["ShowPaper_TOG_S9"] = [](QWidget*, int on) {
            sidebarModel().setShowPaper(on);
            record("PAPERLAYOUT", "SHOWPAPER", boolText(on));
            sidebarModel().updatePaperSensitivity();
        };
        t["Header_TOG_S9"] = [](QWidget*, int on) {
            sidebarModel().setShowPaperHeader(on);
            record("PAPERLAYOUT", "SHOWHEADER", boolText(on));
            sidebarModel().updatePaperSensitivity();
        };
        t["Footer_TOG_S9"] = [](QWidget*, int on) {
            sidebarModel().setShowPaperFooter(on);
            record("PAPERLAYOUT", "SHOWFOOTER", boolText(on));
            sidebarModel().updatePaperSensitivity();
        };
        t["SetDefault_TOG_S9"] = [](QWidget*, int on) {
            sidebarModel().setLoadPaperLayoutAtStartup(on);
            record("SETASDEFAULT", "PAPERLAYOUT", boolText(on));
        };
        t["Width1_TF_S9"] = [](QWidget* f, int) { paperFrameSize(f, Model::HeaderWidth, "Header Width", "HEADERWIDTH"); };
        t["Height1_TF_S9"] = [](QWidget* f, int) {
            paperFrameSize(f, Model::HeaderHeight, "Header Height", "HEADERHEIGHT");
        };
        t["Width2_TF_S9"] = [](QWidget* f, int) { paperFrameSize(f, Model::FooterWidth, "Footer Width", "FOOTERWIDTH"); };
        t["Height2_TF_S9"] = [](QWidget* f, int) {
            paperFrameSize(f, Model::FooterHeight, "Footer Height", "FOOTERHEIGHT");
        };

        t["ShowDetails_TOG_S6"] = [](QWidget*, int on) {
            Model& model = sidebarModel();
            model.setRftLayer(0);
            if (!on)
                model.closeRftLayerDialog();
            model.setXyFlag(Model::RftDetails, on);
            model.updateRftDetailControls();
            model.updatePlot();
        };
        t["Percent_TOG_S13"] = [](QWidget*, int on) {
            Model& model = sidebarModel();
            model.setXyFlag(Model::HistoryMatchNormalize, on);
            record("COMPARESETUP", "NORMALIZE", boolText(on));
            model.syncCompareDialogNormalize(on);
            model.updatePlot();
        };
        t["Weight_TOG_S13"] = [](QWidget*, int on) {
            sidebarModel().setXyFlag(Model::HistoryMatchWeighting, on);
            sidebarModel().updatePlot();
        };
        t["Ignore_TOG_S13"] = [](QWidget*, int on) {
            sidebarModel().setXyFlag(Model::HistoryMatchIgnoreShutDown, on);
            sidebarModel().updatePlot();
        };
        t["Multi_TAB_S13"] = [](QWidget*, int index) {
            sidebarModel().setXyFlag(Model::HistoryMatchMultiWell, index == 1);
            if (currentPlotKind() == 7)
                sidebarModel().plotHistoryMatch(index == 1);
        };
        t["DeltaBand_TF_S13"] = [](QWidget* f, int) { deviationBand(f); };
        t["ShowPercent_TOG_S7"] = [](QWidget*, int) {
            Model& model = sidebarModel();
            model.setXyFlag(Model::CompletionPercent, model.currentPageToggleChecked(Model::ShowPercentToggle));
            model.updatePlot();
        };
        t["Page_TFS_S12"] = [](QWidget* f, int) { manualPage(f); };
        t["FrameNum_TFS_S12"] = [](QWidget* f, int) { manualFrame(f); };
        t["MapNum_TFS_S12"] = [](QWidget* f, int) { manualLine(f); };
        return t;
    }();
    return table;
}

} // namespace

bool runSidebarAction(QWidget* control, int value)
{
    const auto it = actions().find(control->objectName().toStdString());
    if (it == actions().end())
        return false;
    it->second(control, value);
    return true;
}

bool validateIntegerField(QWidget* field, long long lowest, long long highest, const std::string& label,
                          long long& value)
{
    bool ok = false;
    const QString text = fieldText(field);
    const long long number = text.toLongLong(&ok, 10);
    if (!ok) {
        showMessageBox("Invalid value specified for %s.", MessageError, label);
        return false;
    }
    if (number < lowest || number > highest) {
        rangeError(label, QString::number(lowest), QString::number(highest));
        return false;
    }
    value = number;
    return true;
}

bool validateNumberField(QWidget* field, double lowest, double highest, const std::string& label, double& value)
{
    bool ok = false;
    const double number = fieldText(field).toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        showMessageBox("Invalid value specified for %s.", MessageError, label);
        return false;
    }
    if (number < lowest || number > highest) {
        rangeError(label, QString::number(lowest, 'g'), QString::number(highest, 'g'));
        return false;
    }
    value = number;
    return true;
}

void setFieldInteger(QWidget* field, long long value)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(QString::number(value));
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(field))
        spin->setValue(static_cast<double>(value));
}

void setFieldNumber(QWidget* field, double value, const char* format)
{
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(QString::asprintf(format, value));
    else if (auto* spin = qobject_cast<QDoubleSpinBox*>(field))
        spin->setValue(value);
}

} // namespace form
} // namespace vantrexzq
