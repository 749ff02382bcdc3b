// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/CopyGraph.h"

#include "export/ExportChoices.h"
#include "export/PictureFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

QString CopyGraph(Hovedvindu& main)
{
    const PictureChoice choice = LastExportChoices(main).picture;
    auto data = std::make_unique<QMimeData>();
    const std::pair<PaperFormat, QString> formats[] = {{PaperFormat::Png, QStringLiteral("image/png")},
                                                       {PaperFormat::Svg, QStringLiteral("image/svg+xml")}};
    for (const auto& [format, mimeType] : formats) {
        std::variant<QByteArray, QString> picture = MakePicture(main, format, choice);
        if (const auto* refusal = std::get_if<QString>(&picture))
            return *refusal;
        data->setData(mimeType, std::get<QByteArray>(picture));
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
    return {};
}
