#pragma once

#include <QString>

// The pages that have nothing to load: five with the header menu and three bare ones.
namespace kalvo {

class AppRoot;
class View;

// Makes all eight as children of the root.
void makeSimplePages(AppRoot& root);
// The page that a view name shows, if any.
View* findSimplePage(const AppRoot& root, const QString& viewName);

}  // namespace kalvo
