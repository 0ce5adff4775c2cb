/*
 * Turns a captured exception into text for the user and shows it in a modal box. Describe rethrows
 * the exception_ptr to learn its dynamic type and message, preferring calc::Exception's Message
 * over what(). The run-time error box and the startup box each format that description in their
 * own way.
 */
#include "ErrorDisplay.h"

#include <QMessageBox>
#include <typeinfo>

#include "calc/error_text.h"
#include "calc/errors.h"

#if defined(__GNUG__)
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

struct ErrorDescription {
    std::string className;
    std::string message;
};

std::string ReadableTypeName(const std::type_info& type) {
#if defined(__GNUG__)
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, released here through std::free; if it fails, the
    // raw type.name() is returned.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled != nullptr) {
        return demangled.get();
    }
#endif
    return type.name();
}

ErrorDescription Describe(std::exception_ptr error) {
    try {
        // Rethrowing is the only way to reach the object inside an exception_ptr; calc::Exception
        // is caught first, so its Message() wins over what() for any type that is both.
        std::rethrow_exception(error);
    } catch (const calc::Exception& e) {
        return {ReadableTypeName(typeid(e)), e.Message()};
    } catch (const std::exception& e) {
        return {ReadableTypeName(typeid(e)), e.what()};
    } catch (...) {
        return {"unknown", "Unknown error"};
    }
}

}  // namespace

QString ErrorBoxText(std::exception_ptr error) {
    return QString::fromStdString(calc::MessageWithFullStop(Describe(error).message));
}

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString StartupFailureText(std::exception_ptr error, const QString& module) {
    const ErrorDescription description = Describe(error);
    // This box only adds a full stop where the message lacks one, unlike the error box.
    QString message = QString::fromStdString(description.message);
    // Example: "Bad input" becomes "Bad input.", "Done." stays as it is, and an empty message
    // stays empty.
    if (!message.isEmpty() && !message.endsWith(QLatin1Char('.'))) {
        message += QLatin1Char('.');
    }
    // For a std::runtime_error "x" in module m on GCC: "Exception std::runtime_error in module
    // m.\nx.\n".
    return QStringLiteral("Exception %1 in module %2.\n%3\n")
        .arg(QString::fromStdString(description.className), module, message);
}

void ShowStartupFailure(std::exception_ptr error, const QString& module) {
    ShowErrorBox(nullptr, QStringLiteral("Application Error"), StartupFailureText(error, module));
}
