// The behaviour of a suit item: a snow suit, a diving suit, a prisoner's outfit, a dress, an
// enemy uniform. A uniform may be a stack of several units, each with its own uniform key, and it
// wears out: it holds scraps that can be cut off as rags and mended with rags. It publishes kind
// 80 with its suit data as kind data.
#pragma once

#include <cstdint>

#include "Juego/Bichos/Compor.h"

// A stack of uniforms carries at most this many uniform keys, one per unit; a shorter list ends
// at the key 38.
constexpr int32_t NUM_CLAVES_TRAJE = 11;
constexpr int32_t TAM_ZONA_PRESO = 40;

// Suit types.
enum TipoTraje : int32_t {
    TRAJE_NIEVE = 0,
    TRAJE_BUZO = 1,
    TRAJE_PRESO = 2,
    TRAJE_VESTIDO_MIRELDA = 3,
    TRAJE_TIPO_UNIFORME = 4,
    TRAJE_NIEVE_ALIADO = 5,
    TRAJE_NINGUNO = 6,
};

// The kind data, word by word: 0 tipoTraje, 1 rango, 2 the three flag bytes, 3 zonaPreso,
// 4 desgaste, 5 desgastePorUnidad, 6 unidades, 7 aspecto, then the eleven keys and the two
// graphic numbers.
struct DatosTraje {
    int32_t tipoTraje = TRAJE_NINGUNO;
    int32_t rango = 0;
    uint8_t esDeNieve = 0;
    uint8_t esJapones = 0;
    uint8_t ocultaArma = 0;  // the wearer's weapon is hidden while the suit is worn
    uint8_t relleno = 0;
    int32_t zonaPreso = -1;
    int32_t desgaste = -1;  // scraps left; -1 when the suit does not wear out
    int32_t desgastePorUnidad = -1;
    int32_t unidades = 1;
    int32_t aspecto = 0;
    int32_t claves[NUM_CLAVES_TRAJE] = {38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38};
    // The hand graphic the wearer shows while the suit is worn, 0 none; for a cold suit, which is
    // never the worn suit, `graficoRestaura` is the graphic the wearer shows again once another
    // suit comes off.
    int32_t grafico = 0;
    int32_t graficoRestaura = 0;
};
static_assert(sizeof(DatosTraje) == 4 * (8 + NUM_CLAVES_TRAJE + 2));

// Suit type by name, letter case ignored; any other name is `TRAJE_NINGUNO`.
int32_t GetTipoTrajePorNombre(const char* nombre);
// Rank by name ("RANGO_NINGUNO", "RANGO_SOLDADO", "RANGO_CABO", "RANGO_OFICIAL"); 0 for others.
int32_t GetRangoPorNombre(const char* nombre);
const char* GetNombreRango(int32_t rango);

class ComporTraje : public Compor {
public:
    ComporTraje() = default;
    ~ComporTraje() override;

    uint8_t Libera() override;
    void RecibeEvento(int32_t, void*) override {}
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PublicaTipo() override;
    void PostActualiza() override;
    bool GetTextoEstado(char* buffer, int32_t longitud) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Appends the merged suit's keys (its list ends at 38 or after eleven keys) while the stack
    // holds fewer than eleven, one unit more per key; the number of keys read.
    static int32_t AnadeClaves(DatosTraje* pila, const DatosTraje* otro);
    // Takes the last unit's key off the list and one unit off the stack; 38 when none is left.
    static int32_t SacaClaveUnidad(DatosTraje* traje);

    DatosTraje& GetDatos() { return datos; }
    const char* GetZonaPreso() const { return zonaPreso; }

private:
    void Reinicia();

    DatosTraje datos;
    Bicho* copiaDueno = nullptr;
    char zonaPreso[TAM_ZONA_PRESO] = {};
};
