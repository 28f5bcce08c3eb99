// The interaction with one division per unordered pair, 8 lanes, built for AVX2.
//
// The term that sphere c adds to the field at sphere r is (q_c * d) / r2 with d = p_r - p_c,
// and the term that r adds at c is (q_r * -d) / r2 with the same r2, bit for bit. For charges
// of +-1 and +-2 the product with the charge only scales by a power of two, which commutes
// exactly with the correctly rounded division while the quotient u = d / r2 is a normal number
// with room to double: then (q * d) / r2 == q * u. The caller makes sure of that for the whole
// frame (see pairShortcutIsExact), so u is divided out once per unordered pair and both terms
// are formed from it.
//
// The pairs go in 8 x 8 tiles, block row R against block column C >= R, rows in order, so
// every field still adds its terms in the reference's order: sphere c of C gets the terms of
// the rows r one after another, and sphere r of R gets those of the columns c, transposed, one
// after another, after everything from earlier blocks. A zero stands where the reference skips
// a pair: adding +0 changes nothing, and a field is never -0.
#include "sphere_push.h"

#include <immintrin.h>

void interact_pairs_avx2(const InteractionInput& in, const InteractionOutput& out,
                         const PairTable& table);

namespace {

constexpr std::size_t lanes = 8;

void transpose8(__m256 r[8]) {
    const __m256 t0 = _mm256_unpacklo_ps(r[0], r[1]), t1 = _mm256_unpackhi_ps(r[0], r[1]);
    const __m256 t2 = _mm256_unpacklo_ps(r[2], r[3]), t3 = _mm256_unpackhi_ps(r[2], r[3]);
    const __m256 t4 = _mm256_unpacklo_ps(r[4], r[5]), t5 = _mm256_unpackhi_ps(r[4], r[5]);
    const __m256 t6 = _mm256_unpacklo_ps(r[6], r[7]), t7 = _mm256_unpackhi_ps(r[6], r[7]);
    const __m256 s0 = _mm256_shuffle_ps(t0, t2, 0x44), s1 = _mm256_shuffle_ps(t0, t2, 0xEE);
    const __m256 s2 = _mm256_shuffle_ps(t1, t3, 0x44), s3 = _mm256_shuffle_ps(t1, t3, 0xEE);
    const __m256 s4 = _mm256_shuffle_ps(t4, t6, 0x44), s5 = _mm256_shuffle_ps(t4, t6, 0xEE);
    const __m256 s6 = _mm256_shuffle_ps(t5, t7, 0x44), s7 = _mm256_shuffle_ps(t5, t7, 0xEE);
    r[0] = _mm256_permute2f128_ps(s0, s4, 0x20);
    r[1] = _mm256_permute2f128_ps(s1, s5, 0x20);
    r[2] = _mm256_permute2f128_ps(s2, s6, 0x20);
    r[3] = _mm256_permute2f128_ps(s3, s7, 0x20);
    r[4] = _mm256_permute2f128_ps(s0, s4, 0x31);
    r[5] = _mm256_permute2f128_ps(s1, s5, 0x31);
    r[6] = _mm256_permute2f128_ps(s2, s6, 0x31);
    r[7] = _mm256_permute2f128_ps(s3, s7, 0x31);
}

struct Fields {
    float* axis[3]; // the field at every sphere so far, one column per axis
    __m256 load(int k, std::size_t block) const { return _mm256_loadu_ps(axis[k] + block * 8); }
    void store(int k, std::size_t block, __m256 v) { _mm256_storeu_ps(axis[k] + block * 8, v); }
};

// The tile of block row R against block column C (R <= C; on the diagonal only c > r counts).
struct RowFields {
    __m256 x, y, z;
};

// Returns the block row's fields with this tile's terms added. Passed and returned by value,
// so they stay in registers: nothing stored through a pointer can be taken to alias them.
__attribute__((always_inline)) inline RowFields tile(const InteractionInput& in,
                                                     const PairTable& table, Fields& fields,
                                                     RowFields rowFields, std::size_t rowBlock,
                                                     std::size_t columnBlock) {
    const std::size_t c0 = columnBlock * lanes;
    const __m256 cx = _mm256_loadu_ps(table.x + c0);
    const __m256 cy = _mm256_loadu_ps(table.y + c0);
    const __m256 cz = _mm256_loadu_ps(table.z + c0);
    const __m256 cq = _mm256_loadu_ps(table.charge + c0);
    const __m256i cIndex = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(c0)),
                                            _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i count = _mm256_set1_epi32(static_cast<int>(in.count));
    const bool edgeTile = rowBlock == columnBlock || c0 + lanes > in.count;
    const __m256 zero = _mm256_setzero_ps();
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    // ofRow[k][r]: what each c adds at r, lanes over c, transposed below into one vector per c.
    __m256 ofRow[3][lanes];
    __m256 columnField[3] = {fields.load(0, columnBlock), fields.load(1, columnBlock),
                             fields.load(2, columnBlock)};
#pragma GCC unroll 8
    for (std::size_t row = 0; row < lanes; ++row) {
        const std::size_t r = rowBlock * lanes + row;
        const __m256 dx = _mm256_sub_ps(_mm256_set1_ps(table.x[r]), cx);
        const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(table.y[r]), cy);
        const __m256 dz = _mm256_sub_ps(_mm256_set1_ps(table.z[r]), cz);
        __m256 r2 = _mm256_mul_ps(dx, dx);
        r2 = _mm256_add_ps(r2, _mm256_mul_ps(dy, dy));
        r2 = _mm256_add_ps(r2, _mm256_mul_ps(dz, dz));
        // Pairs that count: the two spheres apart, and on the diagonal or last tile c after r
        // and c a real sphere (everywhere else every c is).
        __m256 keep = _mm256_cmp_ps(r2, zero, _CMP_NEQ_OQ);
        if (edgeTile) {
            const __m256i after =
                _mm256_cmpgt_epi32(cIndex, _mm256_set1_epi32(static_cast<int>(r)));
            const __m256i real = _mm256_cmpgt_epi32(count, cIndex);
            keep = _mm256_and_ps(keep, _mm256_castsi256_ps(_mm256_and_si256(after, real)));
        }
        const __m256 rq = _mm256_set1_ps(table.charge[r]);
        const __m256 d[3] = {dx, dy, dz};
        __m256 ofColumn[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 u = _mm256_div_ps(d[k], r2);
            ofRow[k][row] = _mm256_and_ps(keep, _mm256_mul_ps(cq, u));
            ofColumn[k] = _mm256_and_ps(keep, _mm256_xor_ps(signBit, _mm256_mul_ps(rq, u)));
        }
        // Each c takes the term of row r now: the rows come in order of r.
        for (int k = 0; k < 3; ++k) {
            columnField[k] = _mm256_add_ps(columnField[k], ofColumn[k]);
        }
    }
    for (int k = 0; k < 3; ++k) {
        fields.store(k, columnBlock, columnField[k]);
    }
    // Each r takes the terms of the columns c, in order of c (on the diagonal, after the
    // rows above it, which are zero for r itself onwards).
    for (int k = 0; k < 3; ++k) {
        transpose8(ofRow[k]);
    }
    if (rowBlock == columnBlock) {
        // The block row's fields as the rows above left them; the other tiles of the row carry
        // them on in registers.
        rowFields = {columnField[0], columnField[1], columnField[2]};
    }
    for (std::size_t column = 0; column < lanes; ++column) {
        rowFields.x = _mm256_add_ps(rowFields.x, ofRow[0][column]);
        rowFields.y = _mm256_add_ps(rowFields.y, ofRow[1][column]);
        rowFields.z = _mm256_add_ps(rowFields.z, ofRow[2][column]);
    }
    return rowFields;
}

} // namespace

void interact_pairs_avx2(const InteractionInput& in, const InteractionOutput& out,
                         const PairTable& table) {
    const std::size_t blocks = (in.count + lanes - 1) / lanes;
    Fields fields{{table.fieldX, table.fieldY, table.fieldZ}};
    for (int k = 0; k < 3; ++k) {
        for (std::size_t block = 0; block < blocks; ++block) {
            fields.store(k, block, _mm256_setzero_ps());
        }
    }
    for (std::size_t rowBlock = 0; rowBlock < blocks; ++rowBlock) {
        RowFields rowFields{};
        for (std::size_t columnBlock = rowBlock; columnBlock < blocks; ++columnBlock) {
            rowFields = tile(in, table, fields, rowFields, rowBlock, columnBlock);
        }
        fields.store(0, rowBlock, rowFields.x);
        fields.store(1, rowBlock, rowFields.y);
        fields.store(2, rowBlock, rowFields.z);
    }
    const float fieldMultiplier = fieldMultiplierFor(in.fieldAdjuster);
    for (std::size_t i = 0; i < in.count; ++i) {
        const float field[3] = {table.fieldX[i], table.fieldY[i], table.fieldZ[i]};
        formPushAndArrow(in, out, i, field, fieldMultiplier);
    }
}
