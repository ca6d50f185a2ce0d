// The backpack grid of a bicho that carries items: columns by rows, on which every carried item
// lies on a rectangle as large as its footprint (`Bicho::dimCuadricula`). The grid only records
// where items lie; which items are carried is `ObjetosPortados`'s business.
//
// A record covers the columns columna .. columna + ancho - 1 and the rows fila .. fila + alto - 1
// of its item's footprint at the moment of the test (an item without a footprint covers
// nothing); the rotation byte is kept but does not change the area. A lifted record (the
// inventory window is dragging it) is ignored by every lookup and coverage test.
#pragma once

#include <cstdint>

#include "base/CLista.h"

class Bicho;
class FlujoGrabaCarga;

struct CeldaMochila {
    int32_t columna = 0;
    int32_t fila = 0;
    uint8_t girado = 0;
    uint8_t levantado = 0;
    Bicho* objeto = nullptr;
};

constexpr int32_t GRAFICO_MOCHILA_NINGUNO = 5;

class Mochila {
public:
    Mochila() = default;
    Mochila(const Mochila&) = delete;
    Mochila& operator=(const Mochila&) = delete;
    ~Mochila() { Vacia(); }

    int32_t Inicializa(Bicho* dueno, int32_t columnas, int32_t filas, int32_t grafico);
    // When configured, deletes every record; the list is emptied either way.
    void Libera();
    // Deletes every record without looking at configurado.
    void Vacia();
    // Columns and rows 0, no graphic, no owner (before loading).
    void Reinicia();

    // Places the item at the first free place (forced: at column 0, row 0 without looking);
    // 1 when there is no place or the record cannot be added, else 0.
    int32_t PonEnHueco(Bicho* objeto, uint8_t forzado);
    // Adds a record at that place without any test; 0, or 1 when refused.
    int32_t PonEnCelda(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado);
    // Moves the item's first record (lifted or not); its lifted byte is kept.
    void MueveCelda(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado);
    // Removes the item's first record, lifted or not; nothing when it has none.
    void Quita(Bicho* objeto);
    CeldaMochila* BuscaCelda(const Bicho* objeto);
    CeldaMochila* GetCeldaEn(int32_t columna, int32_t fila);
    CeldaMochila* GetCeldaCubriendo(int32_t columna, int32_t fila, const Bicho* excluido1, const Bicho* excluido2);
    // Whether the item fits at the place: free (occupant null) or over exactly one other item
    // (the occupant).
    bool CompruebaHueco(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado, CeldaMochila** ocupante,
                        const Bicho* otroExcluido);
    // The first free place, top to bottom and left to right, never rotated; the rotation output
    // is left as it was.
    bool BuscaHueco(Bicho* objeto, int32_t* columna, int32_t* fila, uint8_t* girado);

    // The record inside the bicho's save record; a load that fails leaves it empty and not
    // configured.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetColumnas() const { return columnas; }
    int32_t GetFilas() const { return filas; }
    int32_t GetGrafico() const { return grafico; }
    Bicho* GetDueno() const { return dueno; }
    CLista<CeldaMochila*>& GetCeldas() { return celdas; }

private:
    CeldaMochila* Cubre(int32_t columna, int32_t fila, const Bicho* excluido1, const Bicho* excluido2);
    int32_t AnadeCelda(Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado);

    uint8_t configurado = 0;
    int32_t columnas = 0;
    int32_t filas = 0;
    int32_t grafico = GRAFICO_MOCHILA_NINGUNO;
    Bicho* dueno = nullptr;
    CLista<CeldaMochila*> celdas;
};
