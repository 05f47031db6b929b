#pragma once

#include "core/contract/Interfaces.h"

/// An entry of the address book, or a recipient of one message.
class TBCContact : public TInterfacedObject<IContact> {
public:
    explicit TBCContact(QString name = {}, QString number = {})
        : m_name(std::move(name))
        , m_number(std::move(number))
    {
    }

    QString getName() override { return m_name; }
    QString getNumber() override { return m_number; }
    void setName(const QString& name) override { m_name = name; }
    void setNumber(const QString& number) override { m_number = number; }

private:
    QString m_name;
    QString m_number;
};
