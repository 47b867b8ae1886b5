/* Median time of one argon2id password check with the backend's default limits, the
   denominator of the sign-in benchmark. */
#include <sodium.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static int compare(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

int main(int argc, char** argv) {
    const unsigned long long ops = argc > 1 ? strtoull(argv[1], NULL, 10) : 2;
    const size_t mem = argc > 2 ? strtoull(argv[2], NULL, 10) : 19u * 1024 * 1024;
    if (sodium_init() < 0) return 1;
    char hash[crypto_pwhash_STRBYTES];
    const char* password = "correct horse battery";
    if (crypto_pwhash_str(hash, password, strlen(password), ops, mem) != 0) return 1;
    double samples[21];
    for (int i = 0; i < 21; ++i) {
        const double start = now();
        if (crypto_pwhash_str_verify(hash, password, strlen(password)) != 0) return 1;
        samples[i] = now() - start;
    }
    qsort(samples, 21, sizeof samples[0], compare);
    printf("%.6f\n", samples[10]);
    return 0;
}
