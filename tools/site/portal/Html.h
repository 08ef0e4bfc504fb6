#pragma once

#include <QStringList>

#include "site/portal/Handoff.h"

// The pieces that the portal's pages are built of. Parameters named `html` are markup; all others
// are texts and get escaped.
namespace kalvo::site::html {

// A button that calls the app.
QString button(const QString& id, const QString& caption, const Handoff::Call& call, bool isMain = true);
QString row(const QString& badge, const QString& title, const QString& summary, const QString& buttonsHtml);
QString card(const QString& title, const QString& html, const QString& buttonsHtml = {});
QString table(const QStringList& headings, const QList<QStringList>& rows, const QString& whenEmpty = {});
QString document(const QString& title, const QString& headerHtml, const QString& mainHtml);

}  // namespace kalvo::site::html
