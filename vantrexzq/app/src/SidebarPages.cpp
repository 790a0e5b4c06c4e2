#include "SidebarPageBuilder.h"

#include <zqcoreui/VantrexSpinBox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>

namespace vantrexzq {
namespace form {

namespace {

QString s(int n)
{
    return PageBuilder::suffix(n);
}

} // namespace

// Pages 0 and 1 share their layout.
static BuiltPage customPage(const char* pageName, int n, bool single, const QString* names)
{
    PageBuilder b(QString::fromLatin1(pageName), 3);
    b.box()->setObjectName(names[0]);
    QGridLayout* first = PageBuilder::newGrid(names[1]);
    b.layerToggles(n);
    auto* filter = b.btn(QStringLiteral("Filter_BTN") + s(n), QStringLiteral("Filter..."),
                         QStringLiteral("Limit entities/variables to selected types"));
    auto* reload = b.btn(QStringLiteral("FileRefresh_BTN") + s(n), QStringLiteral("Reload"),
                         QStringLiteral("Load additional timesteps from updated file"));
    b.box()->addLayout(first);
    QGridLayout* entities = PageBuilder::newGrid(names[2]);
    auto* caption = new QLabel(QStringLiteral("Entities"));
    caption->setObjectName(names[3]);
    entities->addWidget(caption, 0, 0);
    entities->addWidget(b.expandButton(QStringLiteral("XYEntityExpan_BB") + s(n)), 0, 1);
    entities->addWidget(b.lst((single ? QStringLiteral("Entities_SLST") : QStringLiteral("Entities_MLST")) + s(n),
                              !single, QString(), true),
                        1, 0, 1, 2);
    b.box()->addLayout(entities);

    QGridLayout* paging = PageBuilder::newGrid(names[4], single ? -1 : 0);
    const auto animation = b.animationButtons(n);
    for (int i = 0; i < 5; ++i)
        paging->addWidget(animation[static_cast<std::size_t>(i)], 0, i);
    auto* frame = new QHBoxLayout;
    frame->addWidget(b.lbl(QStringLiteral("FrameNum_LBL") + s(n), QStringLiteral("Frame 1")));
    frame->addWidget(b.lbl(QStringLiteral("CurrentFileI_LBL") + s(n), single ? QStringLiteral("of  2")
                                                                           : QStringLiteral(" of 2")));
    frame->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    paging->addLayout(frame, 1, 0, 1, single ? 5 : 4);
    if (single)
        PageBuilder::spacer(paging, 0, 5, 114, 48, 2, 1);
    else
        PageBuilder::spacer(paging, 1, 5, 114, 20);
    b.box()->addWidget(b.group(QStringLiteral("Paging_groupBox") + s(n), QStringLiteral("Paging"), paging));

    QGridLayout* file = PageBuilder::newGrid(names[5]);
    file->addWidget(b.lbl(QStringLiteral("CurrentFile_LBL") + s(n), QStringLiteral("Default")), 0, 0, 1,
                    single ? 1 : 2);
    file->addWidget(b.btn(QStringLiteral("EditCustom_BTN") + s(n), QStringLiteral("Custom Options")), 1, 0);
    PageBuilder::spacer(file, 1, 1, single ? 144 : 154, 20);
    b.box()->addWidget(
        b.group(QStringLiteral("CustomPlotFile_groupBox") + s(n), QStringLiteral("Custom Plot File"), file));
    b.box()->addWidget(b.dataSetGroup(n, names[6], !single));
    b.box()->addLayout(b.plotTypeRow(n, names[7], false, false));

    // The first grid: Lines (0,0), spacer, Filter (0,2) 2x1, Symbols (1,0) 2x2,
    // Reload (2,2).
    first->addWidget(b.control(QStringLiteral("Lines_TOG") + s(n)), 0, 0);
    PageBuilder::spacer(first, 0, 1, 40, 20);
    first->addWidget(filter, 0, 2, 2, 1);
    first->addWidget(b.control(QStringLiteral("Symbols_TOG") + s(n)), 1, 0, 2, 2);
    first->addWidget(reload, 2, 2);
    return b.result();
}

BuiltPage buildCustomEntitiesPage()
{
    const QString names[] = {"verticalLayout_2", "gridLayout_18", "gridLayout_17", "label",
                             "gridLayout_16",    "gridLayout_15", "gridLayout_14", "gridLayout_13"};
    return customPage("Sidebar10_CustomEntities", 10, false, names);
}

BuiltPage buildXYCustomPage()
{
    const QString names[] = {"verticalLayout_13", "gridLayout_22", "gridLayout_25", "label_3",
                             "gridLayout_56",     "gridLayout_85", "gridLayout_57", "gridLayout_39"};
    return customPage("Sidebar3_XYCustom", 3, true, names);
}

BuiltPage buildPaperLayoutPage()
{
    const int n = 9;
    PageBuilder b(QStringLiteral("Sidebar9_PaperLayout"), 3);
    b.box()->setObjectName(QStringLiteral("verticalLayout_16"));

    QGridLayout* paper = PageBuilder::newGrid(QStringLiteral("gridLayout_61"));
    paper->addWidget(b.tog(QStringLiteral("ShowPaper_TOG_S9"), QStringLiteral("Show Paper"),
                           QStringLiteral("Show/hide paper on screen")),
                     0, 0, 1, 2);
    paper->addWidget(b.lbl(QStringLiteral("LBL28_LBL_S9"), QStringLiteral("Size:")), 1, 0);
    paper->addWidget(b.lbl(QStringLiteral("LBL33_LBL_S9"), QStringLiteral("Color:")), 1, 1);
    QComboBox* size = b.opt(QStringLiteral("PaperSize_OPT_S9"), QStringLiteral("Select paper size"));
    size->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    paper->addWidget(size, 2, 0);
    paper->addWidget(b.btn(QStringLiteral("PaperColor_BTN_S9"), QString(), QStringLiteral("Select paper fill color"),
                           false),
                     2, 1);
    QGridLayout* dimensions = PageBuilder::newGrid(QStringLiteral("gridLayout_59"));
    dimensions->addWidget(b.lbl(QStringLiteral("LBL34_LBL_S9"), QStringLiteral("Dimensions:")), 0, 0, 1, 2);
    dimensions->addWidget(b.lbl(QStringLiteral("LBL35_LBL_S9"), QStringLiteral("Height:")), 1, 0);
    dimensions->addWidget(b.lbl(QStringLiteral("PaperHeight_LBL_S9"), QStringLiteral("8.5")), 1, 1);
    dimensions->addWidget(b.lbl(QStringLiteral("LBL36_LBL_S9"), QStringLiteral("Width:")), 2, 0);
    dimensions->addWidget(b.lbl(QStringLiteral("PaperWidth_LBL_S9"), QStringLiteral("11")), 2, 1);
    paper->addLayout(dimensions, 3, 0, 2, 1);
    paper->addWidget(b.lbl(QStringLiteral("LBL29_LBL_S9"), QStringLiteral("Orientation:")), 3, 1);
    paper->addWidget(b.opt(QStringLiteral("PaperOrient_OPT_S9"), QStringLiteral("Select paper orientation")), 4, 1);
    b.box()->addWidget(b.group(QStringLiteral("Paper_groupBox_S9"), QStringLiteral("Paper"), paper));

    QGridLayout* frames = PageBuilder::newGrid(QStringLiteral("gridLayout_62"));
    frames->addWidget(b.lbl(QStringLiteral("LBL25_LBL_S9"), QStringLiteral("Plot:")), 0, 0);
    frames->addWidget(b.lbl(QStringLiteral("Height1_LBL_S9"), QStringLiteral("Header:")), 0, 2, 1, 2);
    frames->addWidget(b.lbl(QStringLiteral("Width1_LBL_S9"), QStringLiteral("Footer:")), 0, 4, 1, 2);
    frames->addWidget(b.btn(QStringLiteral("Style3_BTN_S9"), QStringLiteral("Style")), 1, 0, 1, 2);
    frames->addWidget(b.tog(QStringLiteral("Header_TOG_S9"), QStringLiteral("Show")), 1, 2, 1, 2);
    frames->addWidget(b.tog(QStringLiteral("Footer_TOG_S9"), QStringLiteral("Show")), 1, 4, 1, 2);
    PageBuilder::spacer(frames, 2, 1, 20, 72, 3, 1, true);
    frames->addWidget(b.lbl(QStringLiteral("H1_LBL_S9"), QStringLiteral("H:")), 2, 2);
    frames->addWidget(b.tf(QStringLiteral("Height1_TF_S9")), 2, 3);
    frames->addWidget(b.lbl(QStringLiteral("H2_LBL_S9"), QStringLiteral("H:")), 2, 4);
    frames->addWidget(b.tf(QStringLiteral("Height2_TF_S9")), 2, 5);
    frames->addWidget(b.lbl(QStringLiteral("W1_LBL_S9"), QStringLiteral("W:")), 3, 2);
    frames->addWidget(b.tf(QStringLiteral("Width1_TF_S9")), 3, 3);
    frames->addWidget(b.lbl(QStringLiteral("W2_LBL_S9"), QStringLiteral("W:")), 3, 4);
    frames->addWidget(b.tf(QStringLiteral("Width2_TF_S9")), 3, 5);
    frames->addWidget(b.btn(QStringLiteral("Style1_BTN_S9"), QStringLiteral("Style")), 4, 2, 1, 2);
    frames->addWidget(b.btn(QStringLiteral("Style2_BTN_S9"), QStringLiteral("Style")), 4, 4, 1, 2);
    b.box()->addWidget(b.group(QStringLiteral("Frames_groupBox_S9"), QStringLiteral("Frames"), frames));

    QGridLayout* text = PageBuilder::newGrid(QStringLiteral("gridLayout_65"));
    text->addWidget(b.lst(QStringLiteral("DynaText_SLST_S9"), false, QString(), true), 0, 0, 1, 2);
    text->addWidget(b.btn(QStringLiteral("AddText_BTN_S9"), QStringLiteral("Add Text")), 1, 0);
    text->addWidget(b.btn(QStringLiteral("TextOpts_BTN_S9"), QStringLiteral("Title Options"),
                          QStringLiteral("Long / short variable name options for text labels")),
                    2, 0);
    b.box()->addWidget(b.group(QStringLiteral("DynamicText_groupBox_S9"), QStringLiteral("Dynamic Text"), text));

    QGridLayout* file = PageBuilder::newGrid(QStringLiteral("gridLayout_66"));
    file->addWidget(b.lbl(QStringLiteral("StyleName_LBL_S9"), QStringLiteral("(file name)")), 0, 0, 1, 2);
    file->addWidget(b.tog(QStringLiteral("SetDefault_TOG_S9"), QStringLiteral("Load at startup")), 1, 0, 1, 2);
    file->addWidget(b.btn(QStringLiteral("Load_BTN_S9"), QStringLiteral("Load...")), 2, 0);
    file->addWidget(b.btn(QStringLiteral("Save_BTN_S9"), QStringLiteral("Save")), 3, 0);
    file->addWidget(b.btn(QStringLiteral("SaveAs_BTN_S9"), QStringLiteral("Save As...")), 3, 1);
    b.box()->addWidget(b.group(QStringLiteral("File_groupBox_S9"), QStringLiteral("File"), file));
    b.box()->addLayout(b.plotTypeRow(n, QStringLiteral("gridLayout_40"), false, true));
    return b.result();
}

BuiltPage buildRftPage()
{
    const int n = 6;
    PageBuilder b(QStringLiteral("Sidebar6_RFT"), -1);
    b.grid()->setObjectName(QStringLiteral("gridLayout_44"));
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    b.layerToggles(n);
    form->setWidget(0, QFormLayout::LabelRole, b.control(QStringLiteral("Lines_TOG_S6")));
    form->setWidget(1, QFormLayout::LabelRole, b.control(QStringLiteral("Symbols_TOG_S6")));
    form->setWidget(2, QFormLayout::LabelRole,
                    b.tog(QStringLiteral("ShowDetails_TOG_S6"), QStringLiteral("Details"),
                          QStringLiteral("Turn on/off Well Details")));
    b.grid()->addLayout(form, 0, 0);

    QGridLayout* details = PageBuilder::newGrid(QStringLiteral("gridLayout_31"));
    details->setSpacing(3);
    details->addWidget(b.lbl(QStringLiteral("LBL17_LBL_S6"), QStringLiteral("Add Details:")), 0, 0, 1, 2);
    auto* tools = new QHBoxLayout;
    tools->setObjectName(QStringLiteral("horizontalLayout_3"));
    tools->setContentsMargins(0, -1, -1, -1);
    tools->addWidget(b.bb(QStringLiteral("RftLayers_BB_S6"), QStringLiteral("sidebar/rftlayers.svg"),
                          QStringLiteral("Enter geo-layers directly"), 32, 24, false));
    tools->addWidget(b.bb(QStringLiteral("RftRect_BB_S6"), QStringLiteral("menu/insert_rectangle.svg"),
                          QStringLiteral("Enter geo-layers with mouse"), 32, 24, false));
    tools->addWidget(b.bb(QStringLiteral("RftText_BB_S6"), QStringLiteral("toolbar/text.svg"),
                          QStringLiteral("Add text labels"), 32, 24, false));
    details->addLayout(tools, 1, 0);
    PageBuilder::spacer(details, 1, 1, 40, 48, 2, 1);
    details->addWidget(b.btn(QStringLiteral("SaveDetails_BTN_S6"), QStringLiteral("Save Details"),
                             QStringLiteral("Save graphically added layers and text")),
                       2, 0);
    b.grid()->addLayout(details, 0, 1);

    QGridLayout* entities = PageBuilder::newGrid(QStringLiteral("gridLayout_28"));
    QGridLayout* wells = PageBuilder::newGrid(QStringLiteral("gridLayout_26"));
    wells->addWidget(b.lbl(QStringLiteral("LBL13_LBL_S6"), QStringLiteral("Well")), 0, 0);
    wells->addWidget(b.expandButton(QStringLiteral("XYEntityExpan_BB_S6")), 0, 1);
    wells->addWidget(b.lst(QStringLiteral("Wells_SLST_S6"), false), 1, 0, 1, 2);
    entities->addLayout(wells, 0, 0);
    QGridLayout* dates = PageBuilder::newGrid(QStringLiteral("gridLayout_27"));
    dates->addWidget(b.lbl(QStringLiteral("LBL14_LBL_S6"), QStringLiteral("Time/Date")), 0, 0);
    dates->addWidget(b.expandButton(QStringLiteral("XYDateExpand_BB_S6")), 0, 1);
    dates->addWidget(b.lst(QStringLiteral("Dates_MLST_S6"), true), 1, 0, 1, 2);
    auto* animation = new QHBoxLayout;
    animation->setObjectName(QStringLiteral("horizontalLayout_21"));
    for (QToolButton* button : b.animationButtons(n))
        animation->addWidget(button);
    dates->addLayout(animation, 2, 0, 1, 2);
    entities->addLayout(dates, 0, 1);
    b.grid()->addWidget(b.group(QStringLiteral("Entities_groupBox_S6"), QStringLiteral("Entities"), entities), 1, 0,
                        1, 2);

    auto* variables = new QVBoxLayout;
    variables->setObjectName(QStringLiteral("verticalLayout_6"));
    variables->addWidget(b.lbl(QStringLiteral("YAxis_LBL_S6"), QStringLiteral("Y-Axis")));
    variables->addWidget(b.opt(QStringLiteral("YAxis_OPT_S6")));
    variables->addWidget(b.lbl(QStringLiteral("XAxis_LBL_S6"), QStringLiteral("X-Axis")));
    variables->addWidget(b.lst(QStringLiteral("XAxis_SLST_S6"), false, QString(), true));
    b.grid()->addWidget(b.group(QStringLiteral("Variables_groupBox_S6"), QStringLiteral("Properties"), variables),
                        2, 0, 1, 2);
    b.grid()->addWidget(b.dataSetGroup(n, QStringLiteral("gridLayout_29"), false), 3, 0, 1, 2);
    b.grid()->addLayout(b.plotTypeRow(n, QStringLiteral("gridLayout_30"), false, false), 4, 0, 1, 2);
    return b.result();
}

BuiltPage buildXYFreestylePage()
{
    const int n = 12;
    PageBuilder b(QStringLiteral("Sidebar12_XYFreestyle"), 3);
    b.box()->setObjectName(QStringLiteral("verticalLayout_17"));
    QGridLayout* first = PageBuilder::newGrid(QStringLiteral("gridLayout_69"));
    b.layerToggles(n);
    first->addWidget(b.control(QStringLiteral("Lines_TOG_S12")), 0, 0);
    PageBuilder::spacer(first, 0, 1, 40, 20);
    first->addWidget(b.btn(QStringLiteral("Filter_BTN_S12"), QStringLiteral("Filter..."),
                           QStringLiteral("Limit entities/variables to selected types")),
                     0, 2);
    first->addWidget(b.control(QStringLiteral("Symbols_TOG_S12")), 1, 0, 1, 2);
    b.box()->addLayout(first);

    QGridLayout* grid = PageBuilder::newGrid(QStringLiteral("gridLayout_68"));
    auto small = [&b](const QString& name, const QString& text, const QString& tip, bool styled = true) {
        QPushButton* button = b.btn(name, text, tip, styled);
        button->setMaximumSize(24, 24);
        return button;
    };
    auto icon = [&small](const QString& name, const QString& tip, const QString& path, int size) {
        QPushButton* button = small(name, QString(), tip);
        button->setIcon(QIcon(QStringLiteral(":/vantrexzq_icons_generated/ui/icons/") + path));
        button->setIconSize(QSize(size, size));
        button->setFocusPolicy(Qt::TabFocus);
        return button;
    };
    grid->addWidget(b.lbl(QStringLiteral("LBL26_LBL_S12"), QStringLiteral("Page")), 0, 0);
    grid->addWidget(b.tfs(QStringLiteral("Page_TFS_S12")), 0, 1);
    grid->addWidget(small(QStringLiteral("NewPage_BTN_S12"), QStringLiteral("+"),
                          QStringLiteral("Create a new page of frames")),
                    0, 2);
    grid->addWidget(small(QStringLiteral("DelPage_BTN_S12"), QStringLiteral("-"),
                          QStringLiteral("Delete the current page")),
                    0, 3);
    QPushButton* clearPage = small(QStringLiteral("ClearPage_BTN_S12"), QStringLiteral("C"),
                                   QStringLiteral("Clear all frames on the current page"), false);
    clearPage->setIconSize(QSize(16, 16));
    clearPage->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(clearPage, 0, 4);
    PageBuilder::spacer(grid, 0, 5, 40, 58, 3, 1);
    grid->addWidget(b.lbl(QStringLiteral("LBL4_LBL_S12"), QStringLiteral("Frame")), 1, 0);
    grid->addWidget(b.tfs(QStringLiteral("FrameNum_TFS_S12")), 1, 1);
    grid->addWidget(small(QStringLiteral("NewFrame_BTN_S12"), QStringLiteral("+"), QStringLiteral("Add a new frame")),
                    1, 2);
    grid->addWidget(small(QStringLiteral("DelFrame_BTN_S12"), QStringLiteral("-"),
                          QStringLiteral("Delete the active frame")),
                    1, 3);
    QPushButton* clearFrame = small(QStringLiteral("ClearFrame_BTN_S12"), QStringLiteral("C"),
                                    QStringLiteral("Clear all lines in the current frame"), false);
    clearFrame->setIconSize(QSize(16, 16));
    clearFrame->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(clearFrame, 1, 4);
    grid->addWidget(b.lbl(QStringLiteral("LBL18_LBL_S12"), QStringLiteral("Line")), 2, 0);
    grid->addWidget(b.tfs(QStringLiteral("MapNum_TFS_S12")), 2, 1);
    grid->addWidget(small(QStringLiteral("NewMap_BTN_S12"), QStringLiteral("+"),
                          QStringLiteral("Add a new line to the active frame")),
                    2, 2);
    grid->addWidget(small(QStringLiteral("DelMap_BTN_S12"), QStringLiteral("-"),
                          QStringLiteral("Delete the current line")),
                    2, 3);
    QPushButton* record = small(QStringLiteral("Record_BB_S12"), QString(),
                                QStringLiteral("Export animation or image(s)"), false);
    record->setIcon(QIcon(QStringLiteral(":/vantrexzq_icons_generated/ui/icons/animation/export_image.svg")));
    record->setIconSize(QSize(24, 24));
    record->setFocusPolicy(Qt::TabFocus);
    grid->addWidget(record, 2, 4);
    grid->addWidget(b.lbl(QStringLiteral("LBL4_LBL_S12_2"), QStringLiteral("Layout")), 3, 0);
    grid->addWidget(icon(QStringLiteral("TileHoriz_BTN_S12"), QStringLiteral("Arrange frames in a horizontal row"),
                         QStringLiteral("sidebar/framerow.svg"), 20),
                    3, 2);
    grid->addWidget(icon(QStringLiteral("TileVert_BTN_S12"), QStringLiteral("Arrange frames in a vertical stack"),
                         QStringLiteral("sidebar/framestack.svg"), 20),
                    3, 3);
    grid->addWidget(icon(QStringLiteral("TileBest_BTN_S12"), QStringLiteral("Arrange frames using best layout"),
                         QStringLiteral("sidebar/mframes.svg"), 20),
                    3, 4);
    grid->addWidget(b.lbl(QStringLiteral("LBL20_LBL_S12"), QStringLiteral("File")), 4, 0);
    grid->addWidget(b.opt(QStringLiteral("FileList_OPT_S12"), QStringLiteral("Select file for current map")), 4, 1, 1,
                    5);
    b.box()->addLayout(grid);

    QGridLayout* entities = PageBuilder::newGrid(QStringLiteral("gridLayout_67"));
    auto* caption = new QLabel(QStringLiteral("Entities"));
    caption->setObjectName(QStringLiteral("label_4"));
    entities->addWidget(caption, 0, 0);
    entities->addWidget(b.expandButton(QStringLiteral("XYEntityExpan_BB_S12")), 0, 1);
    entities->addWidget(b.lst(QStringLiteral("Entities_SLST_S12"), false, QString(), true), 1, 0, 1, 2);
    b.box()->addLayout(entities);

    QGridLayout* variables = PageBuilder::newGrid(QStringLiteral("gridLayout_64"));
    QLabel* x = b.lbl(QStringLiteral("X_LBL_S12"), QStringLiteral("X-Axis:"));
    x->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    variables->addWidget(x, 0, 0);
    variables->addWidget(b.opt(QStringLiteral("XVar_OPT_S12"), QStringLiteral("Variable for X-Axis")), 0, 1);
    QLabel* y = b.lbl(QStringLiteral("LBL19_LBL_S12"), QStringLiteral("Y-Axis:"));
    y->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    variables->addWidget(y, 1, 0);
    variables->addWidget(b.lst(QStringLiteral("YVar_SLST_S12"), false, QStringLiteral("Variable for  Y-Axis"), true), 1,
                         1, 3, 1);
    QComboBox* axis =
        b.opt(QStringLiteral("YAxisNum_OPT_S12"), QStringLiteral("Select the Y axis number for this variable"));
    axis->setMaximumSize(40, 16777215);
    variables->addWidget(axis, 2, 0);
    PageBuilder::spacer(variables, 3, 0, 20, 113, 1, 1, true);
    b.box()->addWidget(b.group(QStringLiteral("Variables_groupBox_S12"), QStringLiteral("Properties"), variables));

    QGridLayout* style = PageBuilder::newGrid(QStringLiteral("gridLayout_63"));
    style->addWidget(b.lbl(QStringLiteral("LBL22_LBL_S12"), QStringLiteral("Type:")), 0, 0);
    style->addWidget(b.lbl(QStringLiteral("LBL24_LBL_S12"), QStringLiteral("Apply to:")), 0, 1);
    style->addWidget(b.opt(QStringLiteral("Style_OPT_S12")), 1, 0);
    style->addWidget(b.opt(QStringLiteral("ApplyTo_OPT_S12")), 1, 1);
    auto* apply = new QHBoxLayout;
    apply->setObjectName(QStringLiteral("horizontalLayout_10"));
    apply->addWidget(b.btn(QStringLiteral("ApplyStyle_BTN_S12"), QStringLiteral("Apply"),
                           QStringLiteral("Apply selected style to current map")));
    apply->addItem(new QSpacerItem(148, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    style->addLayout(apply, 2, 0, 1, 2);
    b.box()->addWidget(b.group(QStringLiteral("LinesStyle_groupBox_S12"), QStringLiteral("Line Style"), style));
    b.box()->addLayout(b.plotTypeRow(n, QStringLiteral("gridLayout_32"), false, false));
    return b.result();
}

// Pages 5 and 9 share most of their layout.
static BuiltPage entitiesPage(int n)
{
    const bool subsets = n == 11;
    PageBuilder b(subsets ? QStringLiteral("Sidebar11_XYSubsets") : QStringLiteral("Sidebar2_XYEntities"), 3);
    b.box()->setObjectName(subsets ? QStringLiteral("verticalLayout_15") : QStringLiteral("verticalLayout_12"));
    QGridLayout* first = PageBuilder::newGrid(subsets ? QStringLiteral("gridLayout_58") : QStringLiteral("gridLayout_70"));
    b.layerToggles(n);
    first->addWidget(b.control(QStringLiteral("Lines_TOG") + s(n)), 0, 0);
    PageBuilder::spacer(first, 0, 1, subsets ? 40 : 48, 20);
    QPushButton* reload = b.btn(QStringLiteral("FileRefresh_BTN") + s(n), QStringLiteral("Reload"),
                                QStringLiteral("Load additional timesteps from updated file"));
    if (subsets) {
        first->addWidget(reload, 0, 2);
        first->addWidget(b.control(QStringLiteral("Symbols_TOG") + s(n)), 1, 0);
    } else {
        first->addWidget(b.btn(QStringLiteral("Filter_BTN") + s(n), QStringLiteral("Filter..."),
                               QStringLiteral("Limit entities/variables to selected types")),
                         0, 2);
        first->addWidget(b.control(QStringLiteral("Symbols_TOG") + s(n)), 1, 0, 1, 2);
        first->addWidget(reload, 1, 2);
    }
    b.box()->addLayout(first);

    auto zoomLock = [&b, n] {
        QToolButton* lock = b.bb(QStringLiteral("ZoomLock_BB") + s(n), QStringLiteral("sidebar/lockit.svg"),
                                 QStringLiteral("Lock/unlock the X-axis zoom range"), 32, 24);
        lock->setCheckable(true);
        return lock;
    };
    QGridLayout* variables =
        PageBuilder::newGrid(subsets ? QStringLiteral("gridLayout_74") : QStringLiteral("gridLayout_71"));
    QLabel* x = b.lbl(QStringLiteral("X_LBL") + s(n), QStringLiteral("X:"));
    QComboBox* xAxis = b.opt(QStringLiteral("XAxis_OPT") + s(n));
    if (subsets) {
        auto* row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_8"));
        x->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        row->addWidget(x);
        row->addWidget(xAxis);
        row->addWidget(zoomLock());
        variables->addLayout(row, 0, 0, 1, 2);
    } else {
        variables->addWidget(x, 0, 0);
        variables->addWidget(xAxis, 0, 1);
        variables->addWidget(zoomLock(), 0, 2);
    }
    QLabel* y = b.lbl(QStringLiteral("Y_LBL") + s(n), QStringLiteral("Y:"));
    y->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (subsets)
        y->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    variables->addWidget(y, 1, 0);
    variables->addWidget(b.lst(QStringLiteral("YAxis_SLST") + s(n), false, QString(), subsets), 1, 1, 1,
                         subsets ? 1 : 2);
    auto* animation = new QHBoxLayout;
    animation->setObjectName(subsets ? QStringLiteral("horizontalLayout_9") : QStringLiteral("horizontalLayout_11"));
    const int gap = subsets ? 17 : 7;
    animation->addItem(new QSpacerItem(gap, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QToolButton* button : b.animationButtons(n))
        animation->addWidget(button);
    animation->addItem(new QSpacerItem(gap, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    variables->addLayout(animation, 2, 1);
    b.box()->addWidget(b.group(QStringLiteral("Variables_groupBox") + s(n), QStringLiteral("Properties"), variables));

    QGridLayout* entities =
        PageBuilder::newGrid(subsets ? QStringLiteral("gridLayout_60") : QStringLiteral("gridLayout_72"));
    entities->addWidget(b.tog(QStringLiteral("Sum_TOG") + s(n), QStringLiteral("Sum"),
                              subsets ? QStringLiteral("Sum all displayed entities")
                                      : QStringLiteral("Sum all selected entities")),
                        0, 0);
    entities->addWidget(b.tog(QStringLiteral("Avg_TOG") + s(n), QStringLiteral("Avg"),
                              subsets ? QStringLiteral("Average all displayed entities")
                                      : QStringLiteral("Average all selected entities")),
                        0, 1);
    PageBuilder::spacer(entities, 0, 2, 111, 20);
    QCheckBox* ignore = b.tog(QStringLiteral("IgnoreZeros_TOG") + s(n), QStringLiteral("Ignore 0 values"),
                              subsets ? QString() : QStringLiteral("Don't include values of 0 when averaging"));
    ignore->setFocusPolicy(Qt::TabFocus);
    entities->addWidget(ignore, 0, 3);
    entities->addWidget(b.expandButton(QStringLiteral("XYEntityExpan_BB") + s(n)), 0, 5);
    entities->addWidget(subsets ? b.lst(QStringLiteral("SubEntities_SLST_S11"), false)
                                : b.lst(QStringLiteral("Entities_MLST_S2"), true),
                        1, 0, 1, 6);
    b.box()->addWidget(b.group(QStringLiteral("Entities_groupBox") + s(n), QStringLiteral("Entities"), entities));
    if (!subsets)
        b.box()->addWidget(b.dataSetGroup(n, QStringLiteral("gridLayout_73"), false));
    b.box()->addLayout(
        b.plotTypeRow(n, subsets ? QStringLiteral("gridLayout_38") : QStringLiteral("gridLayout_33"), true, true));
    return b.result();
}

BuiltPage buildXYEntitiesPage()
{
    return entitiesPage(2);
}

BuiltPage buildXYSubsetsPage()
{
    return entitiesPage(11);
}

BuiltPage buildHistoryMatchPage()
{
    const int n = 13;
    PageBuilder b(QStringLiteral("Sidebar13_HistoryMatch"), 4);
    b.box()->setObjectName(QStringLiteral("verticalLayout_19"));
    QGridLayout* options = PageBuilder::newGrid(QStringLiteral("optionsLayout_S13"));
    b.layerToggles(n);
    options->addWidget(b.control(QStringLiteral("Lines_TOG_S13")), 0, 0);
    PageBuilder::spacer(options, 0, 1, 40, 20);
    options->addWidget(b.btn(QStringLiteral("Filter_BTN_S13"), QStringLiteral("Filter..."),
                             QStringLiteral("Limit entities/variables to selected types")),
                       0, 2, 2, 1);
    options->addWidget(b.control(QStringLiteral("Symbols_TOG_S13")), 1, 0, 2, 1);
    options->addWidget(b.btn(QStringLiteral("CmpOptions_BTN_S13"), QStringLiteral("Options"),
                             QStringLiteral("Options for delta display and styles")),
                       2, 2);
    b.box()->addLayout(options);

    auto* files = new QVBoxLayout;
    files->setObjectName(QStringLiteral("fileSelectLayout_S13"));
    files->addWidget(b.lbl(QStringLiteral("LBL20_LBL_S13"), QStringLiteral("History Data")));
    files->addWidget(b.opt(QStringLiteral("Master_OPT_S13"), QStringLiteral("Select reference dataset")));
    files->addWidget(b.lbl(QStringLiteral("LBL12_LBL_S13"), QStringLiteral("Comparison Data")));
    files->addWidget(b.lst(QStringLiteral("CompFiles_MLST_S13"), true, QStringLiteral("Select datasets to be compared")));
    b.box()->addLayout(files);

    QTabWidget* tabs = b.tabs(QStringLiteral("Multi_TAB_S13"));
    tabs->setUsesScrollButtons(false);
    tabs->setToolTip(QStringLiteral("Choose one wll over all times or multi wells at a single time step"));
    auto* one = new QWidget;
    one->setObjectName(QStringLiteral("Multi_TAB_S13_Page1"));
    QGridLayout* oneGrid = PageBuilder::newGrid(QStringLiteral("gridLayout_75"));
    one->setLayout(oneGrid);
    QGridLayout* entity = PageBuilder::newGrid(QStringLiteral("gridLayout_76"));
    entity->addWidget(b.lbl(QStringLiteral("LBL11_LBL_S13"), QStringLiteral("Entity")), 0, 0);
    entity->addWidget(b.expandButton(QStringLiteral("XYEntityExpan_BB_S13")), 0, 1);
    entity->addWidget(
        b.lst(QStringLiteral("Entities_SLST_S13"), false, QStringLiteral("Select the entity to be analyzed")), 1, 0, 1,
        2);
    oneGrid->addLayout(entity, 0, 0);
    oneGrid->addWidget(b.lbl(QStringLiteral("XVar_LBL_S13"), QStringLiteral("X Variable")), 1, 0);
    oneGrid->addWidget(b.opt(QStringLiteral("XVar_OPT_S13"), QStringLiteral("Variable for X-Axis")), 2, 0);
    oneGrid->addWidget(b.lbl(QStringLiteral("LBL33_LBL_S13"), QStringLiteral("Y Variable")), 3, 0);
    oneGrid->addWidget(b.lst(QStringLiteral("YVar_SLST_S13"), false, QStringLiteral("Variable for  Y-Axis")), 4, 0);
    auto* multi = new QWidget;
    multi->setObjectName(QStringLiteral("Multi_TAB_S13_Page2"));
    QGridLayout* multiGrid = PageBuilder::newGrid(QStringLiteral("gridLayout_34"));
    multi->setLayout(multiGrid);
    auto caption = [](const char* name, const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text));
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    multiGrid->addWidget(caption("label_7", "Wells"), 0, 0);
    multiGrid->addWidget(b.lst(QStringLiteral("Entities_MLST_S13"), true, QString(), true), 1, 0, 1, 2);
    multiGrid->addWidget(caption("label_8", "Time"), 2, 0);
    multiGrid->addWidget(b.opt(QStringLiteral("TimeVar_OPT_S13"), QStringLiteral("Select the time used for calculations")),
                         2, 1);
    multiGrid->addWidget(caption("label_9", "Y Var"), 3, 0);
    QComboBox* yVar = b.opt(QStringLiteral("YVar_OPT_S13"), QStringLiteral("Choose the variable to be plotted"));
    yVar->setMaxVisibleItems(20);
    multiGrid->addWidget(yVar, 3, 1);
    QCheckBox* weight = b.tog(QStringLiteral("Weight_TOG_S13"), QStringLiteral("Weighting"),
                              QStringLiteral("Check to apply weighting using a variable"));
    weight->setFocusPolicy(Qt::TabFocus);
    multiGrid->addWidget(weight, 4, 0);
    QComboBox* weightVar = b.opt(QStringLiteral("WeightVar_OPT_S13"),
                                 QStringLiteral("Choose the variables that defines the weighting factor"));
    weightVar->setMaxVisibleItems(20);
    multiGrid->addWidget(weightVar, 4, 1);
    tabs->addTab(one, QStringLiteral("One well"));
    tabs->addTab(multi, QStringLiteral("Multi wells"));
    b.box()->addWidget(tabs);

    QGridLayout* calculations = PageBuilder::newGrid(QStringLiteral("gridLayout_78"));
    calculations->addWidget(b.lbl(QStringLiteral("LBL22_LBL_S13"), QStringLiteral("Deviation band +/-")), 0, 0);
    calculations->addWidget(b.tf(QStringLiteral("DeltaBand_TF_S13"),
                                 QStringLiteral("Enter the allowable deviation for computing goodness factor")),
                            0, 1);
    QCheckBox* percent = b.tog(QStringLiteral("Percent_TOG_S13"), QStringLiteral("Normalize"),
                               QStringLiteral("Check to show normalized values in percent."));
    percent->setFocusPolicy(Qt::TabFocus);
    calculations->addWidget(percent, 1, 0);
    calculations->addWidget(b.tog(QStringLiteral("Ignore_TOG_S13"), QStringLiteral("Ignore shut-down data"),
                                  QStringLiteral("Ignore datapoints where both values are zero")),
                            2, 0, 1, 2);
    b.box()->addWidget(
        b.group(QStringLiteral("Calculations_groupBox_S13"), QStringLiteral("Calculations"), calculations));
    b.box()->addLayout(b.plotTypeRow(n, QStringLiteral("MouseButtons_S13"), true, true));
    tabs->setCurrentIndex(1);
    return b.result();
}

BuiltPage buildFlowTablesPage()
{
    const int n = 8;
    PageBuilder b(QStringLiteral("Sidebar8_FlowTables"), 3);
    b.box()->setObjectName(QStringLiteral("verticalLayout_20"));
    b.layerToggles(n);
    b.box()->addWidget(b.control(QStringLiteral("Lines_TOG_S8")));
    b.box()->addWidget(b.control(QStringLiteral("Symbols_TOG_S8")));
    QGridLayout* table = PageBuilder::newGrid(QStringLiteral("gridLayout_79"));
    table->addWidget(b.lst(QStringLiteral("FlowTable_SLST_S8"), false, QString(), true), 0, 0, 1, 3);
    table->addWidget(b.btn(QStringLiteral("Load_BTN_S8"), QStringLiteral("Load...")), 1, 0);
    table->addWidget(b.btn(QStringLiteral("Unload_BTN_S8"), QStringLiteral("Unload")), 1, 1);
    PageBuilder::spacer(table, 1, 2, 82, 20);
    table->addWidget(b.tog(QStringLiteral("ShowSource_TOG_S8"), QStringLiteral("Show Source")), 2, 0, 1, 2);
    b.box()->addWidget(b.group(QStringLiteral("FlowTable_groupBox_S8"), QStringLiteral("Flow Table"), table));
    QGridLayout* params = PageBuilder::newGrid(QStringLiteral("gridLayout_80"));
    params->addWidget(b.lbl(QStringLiteral("Multi_LBL_S8"), QStringLiteral("Multi:")), 0, 0);
    params->addWidget(b.lbl(QStringLiteral("Single_LBL_S8"), QStringLiteral("Single:")), 0, 1);
    params->addWidget(b.opt(QStringLiteral("MultiParam_OPT_S8")), 1, 0);
    params->addWidget(b.opt(QStringLiteral("SingleParam_OPT_S8")), 1, 1);
    params->addWidget(b.lst(QStringLiteral("MultiParam_MLST_S8"), true, QString(), true), 2, 0);
    params->addWidget(b.lst(QStringLiteral("SingleParam_SLST_S8"), false), 2, 1);
    b.box()->addLayout(params);
    b.box()->addWidget(b.lbl(QStringLiteral("WType_LBL_S8"), QStringLiteral("Well Type:")));
    b.box()->addWidget(b.lbl(QStringLiteral("WellType_LBL_S8"), QStringLiteral("NNNNNNNN")));
    b.box()->addWidget(b.lbl(QStringLiteral("DepVariable_LBL_S8"), QStringLiteral("Dep. Variable:")));
    b.box()->addWidget(b.lbl(QStringLiteral("DepVar_LBL_S8"), QStringLiteral("NNNNNNNN")));
    b.box()->addLayout(b.plotTypeRow(n, QStringLiteral("gridLayout_35"), false, false));
    return b.result();
}

BuiltPage buildCompletionsPage()
{
    const int n = 7;
    PageBuilder b(QStringLiteral("Sidebar7_Completions"), 3);
    b.box()->setObjectName(QStringLiteral("verticalLayout_21"));
    b.layerToggles(n);
    b.box()->addWidget(b.control(QStringLiteral("Lines_TOG_S7")));
    b.box()->addWidget(b.control(QStringLiteral("Symbols_TOG_S7")));
    auto arrow = [&b](const QString& name, const char* file, const QString& tip) {
        return b.bb(name, QStringLiteral("animation/") + QLatin1String(file), tip, 24, 24);
    };
    QGridLayout* wellsGrid = PageBuilder::newGrid(QStringLiteral("gridLayout_83"));
    QGridLayout* wells = PageBuilder::newGrid(QStringLiteral("gridLayout_81"));
    auto* wellsCaption = new QLabel(QStringLiteral("Wells"));
    wellsCaption->setObjectName(QStringLiteral("label_5"));
    wells->addWidget(wellsCaption, 0, 0);
    wells->addWidget(b.expandButton(QStringLiteral("XYEntityExpan_BB_S7")), 0, 1);
    wells->addWidget(b.lst(QStringLiteral("Wells_SLST_S7"), false), 1, 0, 1, 2);
    wellsGrid->addLayout(wells, 0, 0, 1, 3);
    wellsGrid->addWidget(arrow(QStringLiteral("Prev_BB_S7"), "prev.svg", QStringLiteral("Previous Entity")), 1, 0);
    PageBuilder::spacer(wellsGrid, 1, 1, 40, 20);
    wellsGrid->addWidget(arrow(QStringLiteral("Next_BB_S7"), "next.svg", QStringLiteral("Next Entity")), 1, 2);
    b.box()->addLayout(wellsGrid);
    QGridLayout* times = PageBuilder::newGrid(QStringLiteral("gridLayout_82"));
    auto* timesCaption = new QLabel(QStringLiteral("Times"));
    timesCaption->setObjectName(QStringLiteral("label_6"));
    times->addWidget(timesCaption, 0, 0);
    times->addWidget(b.lst(QStringLiteral("Times_SLST_S7"), false, QString(), true), 1, 0, 1, 3);
    times->addWidget(arrow(QStringLiteral("PrevTime_BB_S7"), "prev.svg", QStringLiteral("Previous Time")), 2, 0);
    PageBuilder::spacer(times, 2, 1, 27, 20);
    times->addWidget(arrow(QStringLiteral("NextTime_BB_S7"), "next.svg", QStringLiteral("Next Time")), 2, 2);
    b.box()->addLayout(times);
    QGridLayout* variables = PageBuilder::newGrid(QStringLiteral("gridLayout_41"));
    QGridLayout* axes = PageBuilder::newGrid(QStringLiteral("gridLayout_84"));
    axes->addWidget(b.lbl(QStringLiteral("LBL12_LBL_S7"), QStringLiteral("X1:")), 0, 0);
    axes->addWidget(b.lbl(QStringLiteral("LBL11_LBL_S7"), QStringLiteral("X2-3:")), 0, 1);
    axes->addWidget(b.opt(QStringLiteral("XAxis2_OPT_S7")), 0, 2);
    axes->addWidget(b.lst(QStringLiteral("XAxis1_MLST_S7"), true), 1, 0);
    axes->addWidget(b.lst(QStringLiteral("XAxis2_MLST_S7"), true), 1, 1, 1, 2);
    variables->addLayout(axes, 0, 0);
    variables->addWidget(b.tog(QStringLiteral("ShowPercent_TOG_S7"), QStringLiteral("Show Percent"),
                               QStringLiteral("Show line representing each completion's percentage of the total")),
                         1, 0);
    auto* label = new QHBoxLayout;
    label->setObjectName(QStringLiteral("horizontalLayout_17"));
    label->addWidget(b.lbl(QStringLiteral("CompLabel_LBL_S7"), QStringLiteral("Label:")));
    label->addWidget(b.opt(QStringLiteral("CompLabel_OPT_S7")));
    label->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    variables->addLayout(label, 2, 0);
    QGroupBox* group = b.group(QStringLiteral("Variables_groupBox_S7"), QStringLiteral("Properties"), variables);
    variables->setContentsMargins(0, -1, 0, -1);
    b.box()->addWidget(group);
    b.box()->addLayout(b.plotTypeRow(n, QStringLiteral("gridLayout_36"), false, false));
    return b.result();
}

BuiltPage buildBlankPage()
{
    PageBuilder b(QStringLiteral("Sidebar0_BlankPage"), 0, false);
    b.box()->setObjectName(QStringLiteral("verticalLayout"));
    auto* caption = new QLabel;
    caption->setObjectName(QStringLiteral("label_12"));
    b.box()->addWidget(caption);
    b.box()->addItem(new QSpacerItem(20, 564, QSizePolicy::Minimum, QSizePolicy::Expanding));
    return b.result();
}

} // namespace form
} // namespace vantrexzq
