#include "platform/widgets/graphics/ImageList.h"

#include "platform/widgets/graphics/Canvas.h"

void TImageList::SetWidth(int width)
{
    if (assign(m_width, width))
        Q_EMIT OnChange();
}

void TImageList::SetHeight(int height)
{
    if (assign(m_height, height))
        Q_EMIT OnChange();
}

void TImageList::SetBitmap(const TBitmap& bitmap)
{
    if (assign(m_bitmap, bitmap))
        Q_EMIT OnChange();
}

TBitmap TImageList::Image(int index, bool enabled) const
{
    if (!Has(index))
        return {};
    const TBitmap image = m_bitmap.copy(index * m_width, 0, m_width, m_height);
    return enabled ? image : greyed(image);
}

void TImageList::Draw(TCanvas& canvas, QPoint topLeft, int index, bool enabled) const
{
    canvas.Draw(topLeft, Image(index, enabled));
}

int TImageList::Add(const TBitmap& image)
{
    const int index = Count();
    TBitmap strip = makeBitmap({(index + 1) * m_width, m_height});
    {
        TCanvas canvas(&strip);
        canvas.Draw({0, 0}, m_bitmap);
        canvas.Draw({index * m_width, 0}, image);
    }
    SetBitmap(strip);
    return index;
}

void TImageListLink::set(TImageList* list)
{
    if (m_list)
        m_list->disconnect(this);
    m_list = list;
    if (list) {
        connect(list, &TImageList::OnChange, this, m_changed);
        connect(list, &QObject::destroyed, this, [this] { set(nullptr); });
    }
    m_changed();
}
