#pragma once

#include "platform/widgets/components/Component.h"
#include "platform/widgets/graphics/Bitmap.h"

class TCanvas;

/// Pictures of one size, kept side by side in one bitmap.
class TImageList : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QImage Bitmap READ Bitmap WRITE SetBitmap)

public:
    using TComponent::TComponent;

    int Width() const { return m_width; }
    void SetWidth(int width);
    int Height() const { return m_height; }
    void SetHeight(int height);
    TBitmap Bitmap() const { return m_bitmap; }
    void SetBitmap(const TBitmap& bitmap);

    QSize Size() const { return {m_width, m_height}; }
    int Count() const { return m_width > 0 ? m_bitmap.width() / m_width : 0; }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    /// Null for an index that the list does not have.
    TBitmap Image(int index, bool enabled = true) const;
    void Draw(TCanvas& canvas, QPoint topLeft, int index, bool enabled = true) const;

    /// Returns the new picture's index.
    int Add(const TBitmap& image);
    void Clear() { SetBitmap({}); }

Q_SIGNALS:
    void OnChange();

private:
    int m_width = 16;
    int m_height = 16;
    TBitmap m_bitmap;
};

/// A control's reference to an image list. The handler runs when another list is set, and when the list changes or
/// is freed.
class TImageListLink : public QObject {
public:
    explicit TImageListLink(std::function<void()> changed)
        : m_changed(std::move(changed))
    {
    }

    TImageList* get() const { return m_list; }
    void set(TImageList* list);

private:
    std::function<void()> m_changed;
    TImageList* m_list = nullptr;
};
