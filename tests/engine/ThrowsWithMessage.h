// EXPECT_THROW_MSG(statement, ErrorType, "message"): the statement throws an
// ErrorType whose what() is exactly the message. The user sees that text in
// the error box, so a test checks the type and the text together:
//
//     EXPECT_THROW_MSG(RoundDecimals(2, kMax), EOverflow, "Floating point overflow");
#pragma once

#include <exception>
#include <gtest/gtest.h>
#include <string_view>

namespace talvane::test {

template <class Error, class Statement>
testing::AssertionResult ThrowsWithMessage(Statement&& statement, const char* statementText,
                                           const char* errorName, std::string_view message) {
    try {
        statement();
    } catch (const Error& error) {
        if (error.what() == message) return testing::AssertionSuccess();
        return testing::AssertionFailure() << statementText << " threw " << errorName << " «"
                                           << error.what() << "», expected «" << message << "»";
    } catch (...) {
        auto failure = testing::AssertionFailure()
                       << statementText << " threw another type than " << errorName;
        try {
            throw;
        } catch (const std::exception& other) {
            failure << ": «" << other.what() << "»";
        } catch (...) {
        }
        return failure;
    }
    return testing::AssertionFailure() << statementText << " threw nothing";
}

} // namespace talvane::test

#define EXPECT_THROW_MSG(statement, ErrorType, message)                                            \
    EXPECT_TRUE(::talvane::test::ThrowsWithMessage<ErrorType>([&] { statement; }, #statement,      \
                                                              #ErrorType, message))
