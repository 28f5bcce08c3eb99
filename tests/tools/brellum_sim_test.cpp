/*
 * Runs the brellum-sim executable as a child process and checks its stdout, stderr and exit code.
 * The tests cover the CSV and hex sphere rows, frame choice by --every, identical output across
 * kernels and thread counts, the benchmark, probe and energy readouts, XYZ trajectories read back
 * by a Python script, scene save and load, and refusal of bad options. Rejected input exits 2 and
 * a failed write exits 1. Tests built on ScratchFolder keep their files under the fixture's
 * folder, reached through path() and contents().
 */
#include "../support/process_run.h"
#include "../support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// Every test starts the tool through this: the arguments are appended after a space to form one
// shell command, so an empty string runs brellum-sim with no options.
ProcessResult sim(const std::string& args) {
    return runCommand(std::string(BRELLUM_SIM_PATH) + " " + args);
}

// With no options the tool prints one CSV header and 100 sphere rows for frame 0, 101 lines in
// all; the first row must be sphere 0 at rest at (10, 7, -44), with a charge of magnitude 1 or 2.
TEST(BrellumSim, DefaultPrintsTheStartingSpheresAsCsv) {
    const ProcessResult r = sim("");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(countLines(r.out), 101u);
    std::istringstream lines(r.out);
    std::string header, first;
    std::getline(lines, header);
    std::getline(lines, first);
    EXPECT_EQ(header, "frame,sphere,x,y,z,px,py,pz,charge");
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(0,0,10,7,-44,0,0,0,-?[12])"))) << first;
}

TEST(BrellumSim, EveryKthFrameAndTheLast) {
    // Frame 0 is not printed: over 5 frames with --every 2, rows follow frames 2 and 4 and then
    // the last, frame 5, with one row per sphere each time, so 3 × 3 = 9 rows.
    const ProcessResult r = sim("--frames 5 --every 2 --spheres 3");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> frames;
    while (std::getline(lines, line)) {
        frames.push_back(line.substr(0, line.find(',')));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"2", "2", "2", "4", "4", "4", "5", "5", "5"}));
}

TEST(BrellumSim, LongRunAtTheLimitStaysFiniteInsideTheBox) {
    // 300 is the largest accepted sphere count (see the "1 to 300" cases below); hex output has no
    // header and must hold exactly one row per sphere, indexed 0 to 299.
    const ProcessResult r = sim("--frames 1000 --spheres 300 --format hex");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::size_t index = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::size_t sphere = 0;
        std::string value[6];
        int charge = 0;
        // A hex row is the index, six hexadecimal floats (position, then momentum) and an integer
        // charge; the read fails if any field is missing.
        fields >> sphere >> value[0] >> value[1] >> value[2] >> value[3] >> value[4] >> value[5] >>
            charge;
        ASSERT_FALSE(fields.fail()) << line;
        EXPECT_EQ(sphere, index++);
        for (int k = 0; k < 6; ++k) {
            // strtod reads the %a hexadecimal form directly, so the printed bits come back
            // unchanged.
            const double v = std::strtod(value[k].c_str(), nullptr);
            EXPECT_TRUE(std::isfinite(v)) << line;
            // Only the first three columns are coordinates, and they must stay within the box of
            // half-width 50; the momenta need only be finite.
            if (k < 3) {
                EXPECT_LE(std::fabs(v), 50.0) << line;
            }
        }
        // A charge of 0 never occurs: every sphere carries ±1 or ±2.
        EXPECT_TRUE(charge == -2 || charge == -1 || charge == 1 || charge == 2) << line;
    }
    EXPECT_EQ(index, 300u);
}

TEST(BrellumSim, SameRunSameNumbers) {
    // Two identical runs must print identical bits, and changing only --strength must change them,
    // which shows the option reaches the motion.
    const ProcessResult a = sim("--frames 200 --format hex --strength 25 --arrow 2");
    const ProcessResult b = sim("--frames 200 --format hex --strength 25 --arrow 2");
    ASSERT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, b.out);
    const ProcessResult weaker = sim("--frames 200 --format hex --strength 5 --arrow 2");
    EXPECT_NE(a.out, weaker.out);
}

TEST(BrellumSim, EveryKernelGivesTheSameRunBitForBit) {
    // The reference kernel is the yardstick over 10000 frames: the default choice, each vector
    // kernel the processor supports, and every thread count must reproduce it exactly.
    const std::string run = "--frames 10000 --spheres 300 --format hex --kernel ";
    const ProcessResult reference = sim(run + "reference");
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    EXPECT_EQ(countLines(reference.out), 300u);
    const ProcessResult fastest = sim("--frames 10000 --spheres 300 --format hex");
    EXPECT_EQ(fastest.out, reference.out);
    for (const char* kernel :
         {"sse2", "avx2", "avx2_pairs", "avx2_reciprocal", "avx512", "avx512_reciprocal"}) {
        const ProcessResult other = sim(run + kernel);
        if (other.exitCode == 0) { // a kernel this processor lacks is refused
            EXPECT_EQ(other.out, reference.out) << kernel;
        }
    }
    // Shared out over threads, each sphere still summed by one of them in order.
    for (const char* threads : {"1", "2", "3", "7"}) {
        const ProcessResult shared =
            sim("--frames 10000 --spheres 300 --format hex --threads " + std::string(threads));
        EXPECT_EQ(shared.out, reference.out) << threads << " threads";
    }
}

TEST(BrellumSim, BenchPrintsOneSummaryLine) {
    // --bench prints one line and nothing else; the regex fixes the field order and a single
    // trailing newline, but not the measured numbers.
    const ProcessResult r = sim("--bench --frames 10 --spheres 50");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::regex_match(
        r.out,
        std::regex(
            R"(frames=10 spheres=50 seconds=[0-9.]+ frames_per_s=[0-9.]+ ns_per_pair=[0-9.]+ threads=[0-9]+ kernel=[a-z0-9_]+\n)")))
        << r.out;
}

// The readouts: a lone sphere's field and potential at a probe by their closed forms, and the
// energy lines after every K-th frame and the last, in the chosen format.
TEST(BrellumSim, ProbesAndEnergiesArePrintedInTheChosenFormat) {
    // One sphere and zero frames leave the sphere where it started; both probes name the same
    // point, since 1e1 is 10, so they read the same values on separate lines.
    const ProcessResult hex =
        sim("--spheres 1 --frames 0 --format hex --probe 10,20,-30 --probe 1e1,2e1,-3e1");
    ASSERT_EQ(hex.exitCode, 0) << hex.err;
    double x = 0, y = 0, z = 0;
    int charge = 0;
    // Takes the sphere's position and charge from its hex row and skips the three momenta with
    // %*a.
    ASSERT_EQ(std::sscanf(hex.out.c_str(), "0 %la %la %la %*a %*a %*a %d", &x, &y, &z, &charge), 4)
        << hex.out;
    const std::size_t first = hex.out.find("probe ");
    ASSERT_NE(first, std::string::npos) << hex.out;
    double p[3], f[3], v = 0;
    ASSERT_EQ(std::sscanf(hex.out.c_str() + first, "probe %la %la %la %la %la %la %la", &p[0],
                          &p[1], &p[2], &f[0], &f[1], &f[2], &v),
              7);
    // Worked by hand: with d running from the sphere to the probe, the field is charge·d/r² and
    // the potential is −charge·½·ln r², that is −charge·ln r.
    const double d[3] = {10 - x, 20 - y, -30 - z};
    const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    EXPECT_EQ(p[0], 10);
    EXPECT_NEAR(f[0], charge * d[0] / r2, 1e-15);
    EXPECT_NEAR(f[2], charge * d[2] / r2, 1e-15);
    EXPECT_NEAR(v, -charge * 0.5 * std::log(r2), 1e-14);
    // The probe line after the first must also be the last one, so the two --probe options give
    // exactly two probe lines.
    EXPECT_EQ(hex.out.find("probe ", first + 1), hex.out.rfind("probe ")) << "one line a probe";

    const ProcessResult csv = sim("--spheres 5 --frames 5 --every 2 --energy");
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // With --every 2 over 5 frames, energy lines follow frames 2, 4 and 5, each with three fields
    // after the frame number, and the frame-5 line ends the output.
    EXPECT_TRUE(std::regex_search(csv.out, std::regex(R"(\nenergy 2 \S+ \S+ \S+\n)"))) << csv.out;
    EXPECT_TRUE(std::regex_search(csv.out, std::regex(R"(\nenergy 4 \S+ \S+ \S+\n)")));
    EXPECT_TRUE(std::regex_search(csv.out, std::regex(R"(\nenergy 5 \S+ \S+ \S+\n$)")));
    // Without the readouts, the output is as it was.
    EXPECT_EQ(sim("--spheres 5 --frames 5 --every 2").out.find("energy"), std::string::npos);
}

// The trajectory as ASE reads it: the chosen frames, the box, and the last frame's spheres the
// same floats as brellum-sim's own exact rows, each with the element of its charge.
using Trajectory = ScratchFolder;

TEST_F(Trajectory, IsReadByAseAsTheSameFloats) {
    // Seven spheres over 6 frames with --every 2 write frames 2, 4 and 6, so the reader must
    // report 3 frames, each with a lattice side of 100, twice the box's half-width.
    const std::string path = this->path("run.xyz");
    const ProcessResult run =
        sim("--spheres 7 --strength 200 --frames 6 --every 2 --format hex --xyz " + path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // ASE as a user runs it: without the sanitizer runtimes a sanitized test run preloads.
    const ProcessResult read =
        runCommand("env -u LD_PRELOAD /usr/bin/python3 " TRAJECTORY_READER " " + path);
    ASSERT_EQ(read.exitCode, 0) << read.err;
    std::istringstream ase(read.out);
    std::string line;
    std::getline(ase, line);
    EXPECT_EQ(line, "frames 3");
    for (const char* frame : {"2", "4", "6"}) {
        std::getline(ase, line);
        EXPECT_EQ(line, std::string("frame ") + frame + " spheres 7 lattice 100 100 100");
    }
    // Indexed by charge + 2; the empty entry for charge 0 is never reached.
    const char* const elements[] = {"S", "Cl", "", "Na", "Mg"}; // charges -2 to 2
    std::istringstream rows(run.out);
    for (int sphere = 0; sphere < 7; ++sphere) {
        std::string row;
        // The tool's hex stdout holds the last frame's rows, and the script's sphere lines must
        // follow them one for one.
        ASSERT_TRUE(std::getline(rows, row) && std::getline(ase, line)) << read.out;
        double exact[6], read6[6];
        int charge = 0, readCharge = 0;
        char symbol[8] = {};
        ASSERT_EQ(std::sscanf(row.c_str(), "%*d %la %la %la %la %la %la %d", &exact[0], &exact[1],
                              &exact[2], &exact[3], &exact[4], &exact[5], &charge),
                  7);
        ASSERT_EQ(std::sscanf(line.c_str(), "%7s %la %la %la %la %la %la %d", symbol, &read6[0],
                              &read6[1], &read6[2], &read6[3], &read6[4], &read6[5], &readCharge),
                  8)
            << line;
        for (int k = 0; k < 6; ++k) {
            // Both sides are narrowed to float before comparing, so the trajectory is checked to
            // single precision.
            EXPECT_EQ(static_cast<float>(read6[k]), static_cast<float>(exact[k]))
                << "sphere " << sphere << " column " << k;
        }
        EXPECT_EQ(readCharge, charge);
        EXPECT_STREQ(symbol, elements[charge + 2]);
    }
}

TEST_F(Trajectory, ThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    const std::string path = this->path("run.xyz");
    std::ofstream(path) << "an earlier trajectory";
    // A size limit cuts it short, as a full disk would.
    const ProcessResult cut = runCommand("ulimit -f 8 && " + std::string(BRELLUM_SIM_PATH) +
                                         " --spheres 300 --frames 20 --xyz " + path);
    // The tool must exit 1 with a single stderr line that names --xyz and the path, and the file
    // written beforehand must keep its text.
    EXPECT_EQ(cut.exitCode, 1);
    EXPECT_EQ(countLines(cut.err), 1u) << cut.err;
    EXPECT_NE(cut.err.find("--xyz " + path), std::string::npos) << cut.err;
    EXPECT_EQ(contents("run.xyz"), "an earlier trajectory");
    // A path inside a folder that does not exist fails the same way.
    const ProcessResult nowhere = sim("--frames 1 --xyz " + this->path("no/such/run.xyz"));
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_EQ(countLines(nowhere.err), 1u) << nowhere.err;
}

TEST(BrellumSim, HelpPrintsUsageAndVersionTheVersion) {
    const ProcessResult help = sim("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: brellum-sim"), std::string::npos);
    for (const char* option : {"--frames", "--spheres", "--kernel", "--bench"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const ProcessResult version = sim("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "brellum-sim " BRELLUM_VERSION "\n");
}

TEST(BrellumSim, BadInputIsRefusedWithOneLineNamingTheOption) {
    struct Case {
        const char* args;
        const char* mentions;
    };
    // Each case pairs a bad command line with text that its error line must contain: the option's
    // name, or the allowed range or form.
    const Case cases[] = {
        {"--frames -1", "--frames"},     {"--frames abc", "--frames"},
        {"--frames 12x", "--frames"},    {"--frames", "--frames"},
        {"--spheres 0", "1 to 300"},     {"--spheres 301", "1 to 300"},
        {"--spheres 2.5", "--spheres"},  {"--strength nan", "finite"},
        {"--strength inf", "finite"},    {"--arrow 1e99", "finite"},
        {"--every 0", "--every"},        {"--format xml", "csv or hex"},
        {"--probe 1,2", "X,Y,Z"},        {"--probe 1,2,3,4", "X,Y,Z"},
        {"--probe a,b,c", "X,Y,Z"},      {"--probe 1,nan,3", "X,Y,Z"},
        {"--bogus", "--bogus"},          {"--frames 5 extra", "extra"},
        {"--kernel scalar", "--kernel"}, {"--threads 0", "1 to 64"},
        {"--threads 65", "1 to 64"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = sim(c.args);
        // Rejected input exits 2, unlike the write failures that exit 1, and prints nothing on
        // stdout and exactly one line on stderr.
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(countLines(r.err), 1u) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    }
}

using SimScenes = ScratchFolder;

TEST_F(SimScenes, ASavedRunResumesExactly) {
    // 500 frames in one go must equal 320 frames saved with --save followed by 180 more after
    // --load (320 + 180 = 500); the 320-frame output must differ from the full run, so the match
    // is not trivial.
    const ProcessResult whole = sim("--frames 500 --spheres 150 --strength 40 --format hex");
    const ProcessResult first =
        sim("--frames 320 --spheres 150 --strength 40 --format hex --save " + path("run.json"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ProcessResult rest = sim("--load " + path("run.json") + " --frames 180 --format hex");
    ASSERT_EQ(rest.exitCode, 0) << rest.err;
    EXPECT_EQ(rest.out, whole.out);
    EXPECT_NE(first.out, whole.out);
    // The frame column counts from the start of the run.
    const ProcessResult csv = sim("--load " + path("run.json") + " --frames 1");
    // After loading a scene saved at frame 320, the first row of a one-frame CSV run belongs to
    // frame 321, sphere 0.
    EXPECT_EQ(csv.out.substr(csv.out.find('\n') + 1, 6), "321,0,");
}

// Every example that ships opens, runs and is saved again with its title and notes; resumed
// from that save, it continues as the run that never stopped.
TEST_F(SimScenes, EveryExampleOpensRunsAndResumesExactly) {
    // Counting the files means the test fails on fewer than 8 examples instead of passing on an
    // empty folder; each example is split 60 + 60 around a save.
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(BRELLUM_EXAMPLES)) {
        const std::string example = entry.path().string();
        ++examples;
        const ProcessResult whole = sim("--load " + example + " --frames 120 --format hex");
        ASSERT_EQ(whole.exitCode, 0) << example << ": " << whole.err;
        const ProcessResult first =
            sim("--load " + example + " --frames 60 --format hex --save " + path("run.json"));
        ASSERT_EQ(first.exitCode, 0) << example << ": " << first.err;
        const ProcessResult rest = sim("--load " + path("run.json") + " --frames 60 --format hex");
        EXPECT_EQ(rest.out, whole.out) << example;
        const std::string original = fileText(example);
        const std::string saved = contents("run.json");
        for (const char* key : {"\"title\"", "\"notes\""}) {
            // Returns the text from the key to the end of its line, or an empty string if the key
            // is absent; the original must contain the key, so two empty strings cannot match by
            // accident.
            const auto line = [&](const std::string& text) {
                const std::size_t at = text.find(key);
                return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
            };
            EXPECT_FALSE(line(original).empty()) << example;
            EXPECT_EQ(line(saved), line(original)) << example;
        }
    }
    EXPECT_GE(examples, 8);
}

TEST_F(SimScenes, OptionsActOnTheLoadedSceneAsTheControlsWould) {
    // The scene is saved after 50 frames with default settings, then loaded and changed by options
    // before 20 more frames, so the second save records frame 50 + 20 = 70 and its output has 120
    // rows.
    ASSERT_EQ(sim("--frames 50 --save " + path("run.json")).exitCode, 0);
    // Growing the loaded scene to 120 adds the same spheres as growing the running one.
    const ProcessResult grown = sim("--load " + path("run.json") +
                                    " --spheres 120 --strength 3 --arrow 9 "
                                    "--frames 20 --format hex --save " +
                                    path("after.json"));
    ASSERT_EQ(grown.exitCode, 0) << grown.err;
    EXPECT_EQ(countLines(grown.out), 120u);
    const std::string after = contents("after.json");
    // Saves write floats as C hexadecimal literals: 0x1.8p+1 is 1.5 × 2 = 3, the --strength given,
    // and 0x1.2p+3 is 1.125 × 8 = 9, the --arrow given.
    EXPECT_NE(after.find("\"strength\": \"0x1.8p+1\""), std::string::npos) << after.substr(0, 400);
    EXPECT_NE(after.find("\"arrowLength\": \"0x1.2p+3\""), std::string::npos);
    EXPECT_NE(after.find("\"frame\": 70"), std::string::npos);
}

TEST_F(SimScenes, ADrawnAndAnUndrawnRunSaveTheSameScene) {
    // The same 30-frame chase run, with and without PNG drawing, must print the same rows and save
    // byte-identical scenes; a chase starts at stepsToGo 200 and loses one per frame, so 30 frames
    // leave 170.
    const std::string run = "--chase --frames 30 --spheres 20 --format hex --save ";
    const ProcessResult undrawn = sim(run + path("undrawn.json"));
    const ProcessResult drawn =
        sim(run + path("drawn.json") + " --png " + path("pictures") + " --every 100");
    ASSERT_EQ(undrawn.exitCode, 0) << undrawn.err;
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    EXPECT_EQ(drawn.out, undrawn.out);
    EXPECT_EQ(contents("drawn.json"), contents("undrawn.json"));
    // 30 frames of the glide out, whether or not they were drawn.
    EXPECT_NE(contents("undrawn.json").find("\"stepsToGo\": 170"), std::string::npos)
        << contents("undrawn.json").substr(0, 600);
}

TEST_F(SimScenes, BadScenesAndFailedSaves) {
    // A missing file and a scene with an unknown version are both bad input: exit 2, no stdout,
    // and one stderr line naming --load and the scratch folder.
    std::ofstream(path("bad.json")) << "{\"format\": \"brellum-scene\", \"version\": 7}";
    for (const std::string& args :
         {"--load " + path("missing.json"), "--load " + path("bad.json")}) {
        const ProcessResult r = sim(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(countLines(r.err), 1u) << r.err;
        EXPECT_NE(r.err.find("--load " + folder_), std::string::npos) << r.err;
    }
    // A save cut short by a file-size limit (as by a full disk) keeps the old file.
    ASSERT_EQ(sim("--spheres 2 --save " + path("run.json")).exitCode, 0);
    // The earlier two-sphere save is kept to compare against after the 300-sphere save is cut
    // short, which must exit 1 and report that nothing was changed.
    const std::string old = contents("run.json");
    const ProcessResult cut =
        runCommand("ulimit -f 8 && " + std::string(BRELLUM_SIM_PATH) +
                   " --spheres 300 --frames 3 --format hex --save " + path("run.json"));
    EXPECT_EQ(cut.exitCode, 1) << cut.err;
    EXPECT_NE(cut.err.find("nothing was changed"), std::string::npos) << cut.err;
    EXPECT_EQ(contents("run.json"), old);
}

} // namespace
