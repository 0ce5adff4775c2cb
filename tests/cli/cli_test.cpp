// End-to-end runs of ina226calc: exact standard output, standard error and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Everything one run of the tool produced; status stays -1 when the shell could not be started or
// the tool did not exit normally.
struct ToolRun {
    std::string out;
    std::string err;
    int status = -1;
};

// Runs the tool through the shell with `arguments` already quoted for it.
ToolRun RunTool(const std::string& arguments, const std::string& locale = "C.UTF-8") {
    // popen captures only standard output, so standard error goes to a file named after this
    // process id and is read back once the tool has exited.
    const auto errFile =
        std::filesystem::temp_directory_path() / ("ina226calc-err-" + std::to_string(::getpid()));
    const std::string command =
        "LC_ALL=" + locale + " " + INA226CALC_PATH + " " + arguments + " 2>" + errFile.string();
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    // Reads in 4096-byte chunks until fread returns 0 at the end of the output.
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), read);
    }
    // pclose waits for the tool; a run ended by a signal is reported as status -1, so it never
    // matches a golden status.
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream errStream(errFile);
    std::stringstream errText;
    errText << errStream.rdbuf();
    run.err = errText.str();
    std::filesystem::remove(errFile);
    return run;
}

struct Golden {
    const char* arguments;
    const char* out;
    const char* err;
    int status;
};

// Compares output, error text and status exactly, naming the arguments in any failure message.
void ExpectGolden(const Golden& golden) {
    const ToolRun run = RunTool(golden.arguments);
    EXPECT_EQ(run.out, golden.out) << golden.arguments;
    EXPECT_EQ(run.err, golden.err) << golden.arguments;
    EXPECT_EQ(run.status, golden.status) << golden.arguments;
}

// The goldens agree with one another: 2048 is &H08 &H00 and 51 is &H00 &H33; the power LSB is 25
// times the current LSB (25 × 0.001 = 0.025); &H44BD holds averaging 16, bus time 332 us, shunt
// time 8244 us and a shunt-only mode, so one measurement is 16 × 8244 us = 131.904 ms; ohms 30 75
// is 75 mV / 30 A = 0.0025 ohm, and amps 50 0.00125 is 50 mV / 0.00125 ohm = 40 A.
TEST(Ina226calc, PrintsTheWindowsTextsAndItsExtras) {
    const Golden cases[] = {
        {"calibration 0.0025",
         "Max current in Decimal Amps: 32.768\n"
         "Calibration Register (Dec): 2048\n"
         "Calibration (Hex): &H08 &H00\n"
         "I2C string for the calibration register: I2C WRITE &H40,&H00,&H03,&H05,&H08,&H00\n"
         "Current LSB (A per bit): 0.001\n"
         "Power LSB (W per bit): 0.025\n"
         "Largest current the current register reports (A): 32.767\n",
         "", 0},
        {"calibration 0.1 --address '&H45'",
         "Max current in Decimal Amps: 00.819\n"
         "Calibration Register (Dec): 51\n"
         "Calibration (Hex): &H00 &H33\n"
         "I2C string for the calibration register: I2C WRITE &H45,&H00,&H03,&H05,&H00,&H33\n"
         "Current LSB (A per bit): 0.00100392156862745\n"
         "Power LSB (W per bit): 0.0250980392156863\n"
         "Largest current the current register reports (A): 0.818196078431373\n",
         "", 0},
        {"config",
         "Configuration Register entry: I2C WRITE &H40,&H00,&H03,&H00,&H41,&H27\n"
         "Configuration register (hex): &H4127\n"
         "Time of one measurement (ms): 2.2\n",
         "", 0},
        {"config --averaging 16 --bus-time=332 --shunt-time 8244 --mode 'shunt VOLT continuous'",
         "Configuration Register entry: I2C WRITE &H40,&H00,&H03,&H00,&H44,&HBD\n"
         "Configuration register (hex): &H44BD\n"
         "Time of one measurement (ms): 131.904\n",
         "", 0},
        {"config --mode power-down",
         "Configuration Register entry: I2C WRITE &H40,&H00,&H03,&H00,&H41,&H20\n"
         "Configuration register (hex): &H4120\n"
         "Time of one measurement (ms): none, the chip is powered down\n",
         "", 0},
        {"ohms 30 75", "Result ohms: 0.00250 ohms\n", "", 0},
        {"ohms -30 75", "Result ohms: -0.00250 ohms\n", "", 0},
        {"amps 50 0.00125", "Amps through shunt: 40 amps\n", "", 0},
        {"decode-config '&H4127'",
         "Configuration register: &H4127\n"
         "Reset (bit 15): 0\n"
         "Bits 14-12: 100\n"
         "Averaging: 1\n"
         "Bus voltage conversion time (us): 1100\n"
         "Shunt voltage conversion time (us): 1100\n"
         "Mode: Shunt and bus continuous\n"
         "Time of one measurement (ms): 2.2\n",
         "", 0},
    };
    for (const Golden& golden : cases) {
        ExpectGolden(golden);
    }
}

// The &H form, either letter case, 0x or 0X, and plain decimal must each give output identical to
// the &H4127 reference.
TEST(Ina226calc, DecodesAWordWrittenInAnyOfItsNotations) {
    const ToolRun reference = RunTool("decode-config '&H4127'");
    ASSERT_EQ(reference.status, 0);
    for (const char* word : {"'&h4127'", "0x4127", "0X4127", "16679"}) {
        const ToolRun run = RunTool(std::string("decode-config ") + word);
        EXPECT_EQ(run.out, reference.out) << word;
        EXPECT_EQ(run.status, 0) << word;
    }
}

// A failure exits with status 1, after the lines computed before it: calibration 0.0001 still
// prints its maximum current and the value 51200 before rejecting that value, and 0 / 0 in ohms is
// reported as an invalid operation.
TEST(Ina226calc, ReportsErrorsAfterTheResultsComputedBeforeThem) {
    const Golden cases[] = {
        {"calibration abc", "", "ina226calc: 'abc' is not a valid floating point value.\n", 1},
        {"calibration 0", "", "ina226calc: Floating point division by zero.\n", 1},
        {"calibration 0.0001",
         "Max current in Decimal Amps: 819.200\nCalibration Register (Dec): 51200\n",
         "ina226calc: The calibration value 51200 is outside the range 1 to 32767 that the "
         "calibration register holds.\n",
         1},
        {"ohms 0 0", "", "ina226calc: Invalid floating point operation.\n", 1},
        {"amps 50 0,00125", "", "ina226calc: '0,00125' is not a valid floating point value.\n", 1},
    };
    for (const Golden& golden : cases) {
        ExpectGolden(golden);
    }
}

// A malformed command line prints nothing on standard output, exits with status 2, and puts the
// --help hint after the message; --help itself exits with 0.
TEST(Ina226calc, RefusesMalformedCommandLinesWithStatus2) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "no command given"},
        {"frobnicate", "unknown command 'frobnicate'"},
        {"calibration", "usage: ina226calc calibration SHUNT_OHMS [--address ADDR]"},
        {"ohms 30", "usage: ina226calc ohms AMPS MILLIVOLTS"},
        {"ohms 30 75 --address '&H41'", "the ohms command has no option --address"},
        {"calibration 0.0025 --address", "option --address needs a value"},
        {"config --averaging 3",
         "--averaging takes one of 1, 4, 16, 64, 128, 256, 512, 1024, not '3'"},
        {"decode-config 0x10000",
         "'0x10000' is not a 16-bit register value (write it as &H4127, 0x4127 or 16679)"},
    };
    for (const auto& [arguments, message] : cases) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_EQ(run.err, std::string("ina226calc: ") + message +
                               "\nTry 'ina226calc --help' for more information.\n")
            << arguments;
        EXPECT_EQ(run.status, 2) << arguments;
    }
    const ToolRun help = RunTool("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("the chip's power-on value"), std::string::npos);
}

// With --json, placed before or after the command, the same texts become object fields; on failure
// the fields computed so far stay, followed by an error field, and the status is still 1.
TEST(Ina226calc, JsonCarriesTheSameTextsAndThePartialResultsOfAFailure) {
    const ToolRun ok = RunTool("--json ohms 30 75");
    EXPECT_EQ(ok.out, "{\n  \"ohms\": \"0.00250 ohms\"\n}\n");
    EXPECT_EQ(ok.status, 0);

    const ToolRun failed = RunTool("calibration 11 --json");
    EXPECT_EQ(failed.out,
              "{\n  \"max_current\": \"00.007\",\n  \"calibration_decimal\": \"0\",\n"
              "  \"error\": \"The calibration value 0 is outside the range 1 to 32767 that the "
              "calibration register holds.\"\n}\n");
    EXPECT_EQ(failed.status, 1);
}

// Skips when locale -a lists no de_DE.UTF-8, with the dash optional and any letter case; under
// that locale a comma is the decimal mark for both input and output, and a dot is refused.
TEST(Ina226calc, ReadsAndWritesNumbersInTheUsersLocale) {
    if (std::system("locale -a 2>/dev/null | grep -qi '^de_DE.utf-\\?8$'") != 0) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    const ToolRun run = RunTool("calibration 0,0025", "de_DE.UTF-8");
    EXPECT_EQ(run.out.substr(0, run.out.find("I2C string")),
              "Max current in Decimal Amps: 32,768\n"
              "Calibration Register (Dec): 2048\n"
              "Calibration (Hex): &H08 &H00\n");
    EXPECT_EQ(run.status, 0);
    const ToolRun refused = RunTool("calibration 0.0025", "de_DE.UTF-8");
    EXPECT_EQ(refused.err, "ina226calc: '0.0025' is not a valid floating point value.\n");
}

}  // namespace
