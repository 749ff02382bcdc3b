// SPDX-License-Identifier: GPL-3.0-or-later
#include "GraphFileWith.h"

// Each function text goes between the quotes as given, so it must hold no double quote. An empty g
// or h gives an empty function field. Every line ends in CR LF.
QByteArray GraphFileWith(const QByteArray& f, const QByteArray& g, const QByteArray& h)
{
    QByteArray bytes = "\"-2\",\"8\",\"-3\",\"7\",\"1\",\"1\",1,1\r\n";
    for (const QByteArray& function : {f, g, h})
        bytes += "1,\"50\",\"" + function + "\",\"-2\",\"8\",1,1,255\r\n";
    for (int i = 0; i < 10; ++i)
        bytes += "0,\"\",\"\"\r\n";
    return bytes + "23,23,23,23,23,23,23,23,23,23\r\n"
                   "#FALSE#,#FALSE#,#FALSE#,\"\",#FALSE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,\"\",\"\"\r\n";
}
