// Writes the example scenes that ship with Brellum (resources/examples) with the program's own
// scene writer, so they are exactly what the window would save:
//   make_examples FOLDER
// Each scene is built from plain geometry; the random scatter of the clouds comes from a fixed
// std::mt19937 sequence, whose numbers the C++ standard fixes, so the files come out the same
// on every machine that rounds cos and sin the same way.
#include "scene.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Example {
    const char* file;
    const char* title;
    const char* notes;
    std::optional<SceneView> view;
    std::function<void(Simulation&)> build;
};

// Rounded to a float once: the position and momentum the sphere will hold.
void place(Simulation& sim, double x, double y, double z, int charge, double px = 0, double py = 0,
           double pz = 0) {
    const float position[3] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    const float momentum[3] = {static_cast<float>(px), static_cast<float>(py),
                               static_cast<float>(pz)};
    sim.sphereArray.emplace_back(position, momentum, static_cast<float>(charge));
    sim.numberOfSpheres = static_cast<int>(sim.sphereArray.size());
}

// A number in [-1, 1) from the fixed sequence, on a grid of 2^-10 so the files stay short.
double scatter(std::mt19937& rng) {
    return (static_cast<double>(rng() >> 21) - 1024.0) / 1024.0;
}

// Speed of a circular orbit of radius `radius` about a fixed centre that pulls with
// `pull` / radius (the field falls off as 1/r): v^2 / r = k * pull / r, so v = sqrt(k * pull),
// the same at any radius.
double orbitSpeed(const Simulation& sim, double pull) {
    return std::sqrt(sim.fieldAdjuster / 10000.0 * pull);
}

const std::vector<Example>& examples() {
    static const std::vector<Example> list = {
        {"01-dipole.json", "A dipole",
         "Two opposite charges of 3 circle their common centre. The pull between them falls off "
         "only as 1/r, so the orbit neither decays nor escapes: watch the pair swing round and "
         "round, slightly out of round, with their arrows always pointing at each other.",
         SceneView{0, 25, 100},
         [](Simulation& sim) {
             sim.radiusAdjust(2); // few spheres: drawn larger
             sim.fieldAdjust(40);
             // Each feels k * 9 / 20 at 10 from the centre: v^2 / 10 = k * 9 / 20.
             const double v = 0.9 * orbitSpeed(sim, 9.0 / 2);
             place(sim, 0, 0, 10, 3, 0, v, 0);
             place(sim, 0, 0, -10, -3, 0, -v, 0);
         }},
        {"02-quadrupole.json", "A spinning quadrupole",
         "Four charges, alternately +2 and -2, start on the corners of a square, turning a little "
         "too slowly to stay on it. Each is pulled by its two neighbours and pushed by the one "
         "across: watch the square breathe in and out as it turns, until the small differences "
         "in rounding tip it into a tumbling dance.",
         SceneView{0, 0, 100},
         [](Simulation& sim) {
             sim.radiusAdjust(2); // few spheres: drawn larger
             sim.fieldAdjust(40);
             const double r = 15;
             // Neighbours at r * sqrt(2) pull inwards 2 * 4 / (2 r) = 4 / r in all; the one across
             // at 2 r pushes out 4 / (2 r): 2 / r net, so v^2 = k * 2.
             const double v = 0.8 * orbitSpeed(sim, 2);
             const int charges[] = {2, -2, 2, -2};
             for (int corner = 0; corner < 4; ++corner) {
                 const double angle = corner * M_PI / 2;
                 place(sim, 0, r * std::cos(angle), r * std::sin(angle), charges[corner], 0,
                       -v * std::sin(angle), v * std::cos(angle));
             }
         }},
        {"03-ionic-lattice.json", "A small ionic lattice",
         "A cube of 4 x 4 x 4 charges of +1 and -1, every neighbour of opposite sign, like a "
         "grain of salt. Each charge sits between pulls that almost cancel, but the edges feel "
         "no charges outside: watch the crystal shiver, its surface peel and the lattice melt "
         "into pairs and clusters that keep circling one another.",
         SceneView{30, 20, 100},
         [](Simulation& sim) {
             sim.fieldAdjust(20);
             const double spacing = 9;
             for (int i = 0; i < 4; ++i) {
                 for (int j = 0; j < 4; ++j) {
                     for (int k = 0; k < 4; ++k) {
                         place(sim, (i - 1.5) * spacing, (j - 1.5) * spacing, (k - 1.5) * spacing,
                               (i + j + k) % 2 == 0 ? 1 : -1);
                     }
                 }
             }
         }},
        {"04-colliding-clouds.json", "Two clouds collide",
         "Forty charges of +1 and forty of -1 start as two round clouds, flying at each other. "
         "Each cloud pushes itself apart while the two pull together: watch them swell as they "
         "close, pass through one another and mix into one swarm that sloshes from wall to wall.",
         SceneView{0, 35, 110},
         [](Simulation& sim) {
             sim.fieldAdjust(20);
             std::mt19937 rng(4);
             for (const int charge : {1, -1}) {
                 for (int n = 0; n < 40;) {
                     const double x = scatter(rng), y = scatter(rng), z = scatter(rng);
                     if (x * x + y * y + z * z > 1) {
                         continue; // inside the ball only
                     }
                     place(sim, x * 10, y * 10, z * 10 - 28 * charge, charge, 0, 0, 0.12 * charge);
                     ++n;
                 }
             }
         }},
        {"05-neutral-plasma.json", "A neutral plasma",
         "As many +1 as -1 charges, 300 in all, scattered through the box with a little random "
         "motion. Opposite charges find each other and pair up, pairs meet other pairs: watch "
         "small orbiting clusters form and break up again while the whole stays neutral.",
         std::nullopt,
         [](Simulation& sim) {
             std::mt19937 rng(5);
             for (int n = 0; n < maxSpheres; ++n) {
                 place(sim, 45 * scatter(rng), 45 * scatter(rng), 45 * scatter(rng),
                       n % 2 == 0 ? 1 : -1, 0.1 * scatter(rng), 0.1 * scatter(rng),
                       0.1 * scatter(rng));
             }
         }},
        {"06-ring.json", "A charge in a ring",
         "A charge of -5 holds a ring of eight charges of +1, which turn about it at just the "
         "speed of a circular orbit. The ring pushes itself apart almost as hard as the centre "
         "pulls it in, and the smallest disturbance grows: watch the ring wobble, buckle and "
         "fold out of its plane.",
         SceneView{0, 0, 100},
         [](Simulation& sim) {
             sim.radiusAdjust(2); // few spheres: drawn larger
             sim.fieldAdjust(40);
             const int ring = 8;
             const double r = 20;
             place(sim, 0, 0, 0, -5);
             // The centre pulls 5 / r; the others push out (ring - 1) / (2 r) in all.
             const double v = orbitSpeed(sim, 5 - (ring - 1) / 2.0);
             for (int n = 0; n < ring; ++n) {
                 const double angle = 2 * M_PI * n / ring;
                 place(sim, 0, r * std::cos(angle), r * std::sin(angle), 1, 0, -v * std::sin(angle),
                       v * std::cos(angle));
             }
         }},
        {"07-line-of-charges.json", "A line of like charges",
         "Fifteen charges of +2 in a row, at rest. Every one pushes every other away, the ends "
         "hardest: watch the line stretch from its ends first, reach the walls, bounce back and "
         "bunch, then settle into a line that keeps shivering against the walls.",
         SceneView{0, 0, 100},
         [](Simulation& sim) {
             sim.radiusAdjust(2); // few spheres: drawn larger
             sim.fieldAdjust(20);
             for (int n = 0; n < 15; ++n) {
                 place(sim, 0, 0, (n - 7) * 3.0, 2);
             }
         }},
        {"08-burst-against-the-walls.json", "A burst against the walls",
         "Sixty charges of +1 burst from a small ball in the middle of the box. Nothing pulls them "
         "back, so only the walls stop them: watch the shell of charges reach the walls, turn back "
         "and cross itself. The walls lose nothing, so the swarm never settles and keeps filling "
         "the box like a hot gas.",
         SceneView{35, 25, 100},
         [](Simulation& sim) {
             sim.fieldAdjust(5); // a gentler burst, to follow by eye
             std::mt19937 rng(8);
             for (int n = 0; n < 60;) {
                 const double x = scatter(rng), y = scatter(rng), z = scatter(rng);
                 if (x * x + y * y + z * z > 1) {
                     continue;
                 }
                 place(sim, 6 * x, 6 * y, 6 * z, 1);
                 ++n;
             }
         }},
        {"09-neutral-tracers.json", "Neutral tracers",
         "A pair of charges +5 and -5 circles in the middle while twenty neutral tracers (charge "
         "0) drift through the box. A tracer makes no field and feels none: watch the tracers "
         "keep their straight paths and bounce off the walls, while the pair goes round.",
         SceneView{0, 30, 100},
         [](Simulation& sim) {
             sim.radiusAdjust(2); // few spheres: drawn larger
             sim.fieldAdjust(10);
             const double v = 0.9 * orbitSpeed(sim, 25.0 / 2);
             place(sim, 0, 0, 10, 5, 0, v, 0);
             place(sim, 0, 0, -10, -5, 0, -v, 0);
             std::mt19937 rng(9);
             for (int n = 0; n < 20; ++n) {
                 place(sim, 45 * scatter(rng), 45 * scatter(rng), 45 * scatter(rng), 0,
                       0.2 * scatter(rng), 0.2 * scatter(rng), 0.2 * scatter(rng));
             }
         }},
    };
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    for (const Example& example : examples()) {
        // A fresh start's tuning values and random sources, so that growing the count later
        // adds the spheres it always does; only the spheres are the example's own.
        Simulation sim;
        sim.sphereArray.clear();
        example.build(sim);
        std::string error;
        const std::string path = folder + "/" + example.file;
        if (!writeFileAtomically(path, sceneText(sim, example.view, example.title, example.notes),
                                 error)) {
            std::fprintf(stderr, "make_examples: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
