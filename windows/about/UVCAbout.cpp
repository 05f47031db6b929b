#include "windows/about/UVCAbout.h"

#include "Product.h"
#include "core/BCGatewayManager.h"
#include "platform/system/Process.h"
#include "platform/widgets/Shell.h"
#include "platform/widgets/standard/LinkLabel.h"

#include <QDate>

namespace {

QString spelled(const TKPFileVersion& version)
{
    return QString::asprintf("%d.%d.%d.%d", version.major, version.minor, version.release, version.build);
}

QString legalNoticeUpToNow()
{
    const int year = QDate::currentDate().year();
    return Product::legalNotice + (year > Product::firstYear ? u'-' + QString::number(year) : QString());
}

} // namespace

TVCAbout::TVCAbout()
    : TLayoutForm("about/About.xml")
{
    TLinkLabel& lbl_link = component("lbl_link");
    lbl_link.SetHint(Product::projectPage);
    connect(&lbl_link, &TLinkLabel::OnLinkClick, this, &TVCAbout::lbl_linkLinkClick);
    connect(this, &TForm::OnShow, this, &TVCAbout::FormShow);
}

void TVCAbout::FormShow()
{
    memo_product_info.SetLines({QString(Product::name) + u' ' + spelled(getFileVersion(executablePath())), "",
                                legalNoticeUpToNow(), Product::webPage});

    const TBCGatewayManager& manager = TBCGatewayManager::getInstance();
    QStringList lines;
    for (const auto& [name, gateway] : manager.getGateways()) {
        TKPFileVersion version;
        manager.getGatewayFileVersion(gateway, version);
        lines.append(name + " (" + spelled(version) + u')');
    }
    memo_gateways.SetLines(lines);
}

void TVCAbout::lbl_linkLinkClick()
{
    openAddress(Product::projectPage);
}
