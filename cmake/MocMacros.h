// What Qt's QML macros mean to moc, which is not shown Qt's own headers; see quick-moc.in. A class that uses another
// of these macros needs it added here.
#define QML_ELEMENT Q_CLASSINFO("QML.Element", "auto")
#define QML_NAMED_ELEMENT(name) Q_CLASSINFO("QML.Element", #name)
#define QML_ANONYMOUS Q_CLASSINFO("QML.Element", "anonymous")
#define QML_SINGLETON Q_CLASSINFO("QML.Singleton", "true")
#define QML_UNCREATABLE(reason) Q_CLASSINFO("QML.Creatable", "false") Q_CLASSINFO("QML.UncreatableReason", reason)
#define QML_ATTACHED(type) Q_CLASSINFO("QML.Attached", #type)
