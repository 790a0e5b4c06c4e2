#pragma once
// Builders of the sidebar pages of the main window form (one per page).

#include <QString>

#include <vector>

class QWidget;

namespace vantrexzq {
namespace form {

// The pages in stack order, each with its named controls in layout order.
struct BuiltPage {
    QWidget* page;
    std::vector<QWidget*> controls;
};

BuiltPage buildCustomEntitiesPage();  // 0, S10
BuiltPage buildXYCustomPage();        // 1, S3
BuiltPage buildPaperLayoutPage();     // 2, S9
BuiltPage buildRftPage();             // 3, S6
BuiltPage buildXYFreestylePage();     // 4, S12
BuiltPage buildXYEntitiesPage();      // 5, S2
BuiltPage buildHistoryMatchPage();    // 6, S13
BuiltPage buildFlowTablesPage();      // 7, S8
BuiltPage buildCompletionsPage();     // 8, S7
BuiltPage buildXYSubsetsPage();       // 9, S11
BuiltPage buildBlankPage();           // 10

} // namespace form
} // namespace vantrexzq
