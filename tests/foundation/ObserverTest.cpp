#include "foundation/KPObservableObjectWithId.h"

#include "tests/support/Printers.h"

class _TKPIDObject : public TObject {};

TEST(Observer, PassesOnIdObjectsAndNothingElse)
{
    const auto observer = makeRef<TKPObservableObjectWithIdObserver>();
    const _TKPIdObject change({"old name"}, observer.get());
    observer->update(change);

    QStringList heard;
    observer->setOnUpdate([&](const TKPIdArr& ids, IInterface* subject) {
        heard += ids;
        EXPECT_TRUE(Ref<IKPObserver>::query(subject));
        EXPECT_FALSE(Ref<IKPObservable>::query(subject));
    });
    observer->update(_TKPIDObject());
    observer->update(change);
    EXPECT_THAT(heard, testing::ElementsAre("old name"));
}
