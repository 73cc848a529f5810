#pragma once

#include <QString>

// Release notes and notification bodies arrive as HTML; screens show them as plain text with line
// breaks for blocks and a bullet for each list item.
[[nodiscard]] QString htmlToPlainText(const QString &html);
