// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CopyGraph.h"

#include "export/ExportChoices.h"
#include "export/PictureFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

QString CopyGraph(GraphWindow& window)
{
    // A window whose picture cannot be made gives its refusal at once, before anything touches the
    // clipboard.
    const std::variant<PictureSource, QString> source = WindowPicture(window);
    if (const auto* refusal = std::get_if<QString>(&source))
        return *refusal;
    const PictureSource& picture = std::get<PictureSource>(source);
    const PictureChoice choice = LastExportChoices().picture;
    auto data = std::make_unique<QMimeData>();
    const std::pair<PaperFormat, QString> formats[] = {{PaperFormat::Png, QStringLiteral("image/png")},
                                                       {PaperFormat::Svg, QStringLiteral("image/svg+xml")}};
    // The formats are made in turn. A refusal from either one returns before setMimeData, so the
    // clipboard keeps what it held and the unique_ptr frees the unfinished data.
    for (const auto& [format, mimeType] : formats) {
        std::variant<QByteArray, QString> bytes = MakePicture(picture, format, choice);
        if (const auto* refusal = std::get_if<QString>(&bytes))
            return *refusal;
        data->setData(mimeType, std::get<QByteArray>(bytes));
    }
    // The clipboard takes ownership of the released QMimeData.
    QGuiApplication::clipboard()->setMimeData(data.release());
    return {};
}
