// One animated water surface of a camera view: a fixed triangle mesh over the picture's water
// pixels whose vertices carry texture coordinates into a 256 x 256 texture of the scenario's water
// data (`GEAguaEscenario`). While a rectangle that holds them is prepared, once per value of the
// water clock, the vertices move on two cosine waves (7 texels across, 5 down) and the surface may
// drift, so the texture ripples. A wave's phase is worked out from the clock (its phase at the
// load plus its step for every clock value since), so the water of a tick looks the same however
// many frames were drawn before it. The pictures of a view draw their water runs through the span
// operations (the background picture `GEImagenFondo` and the overlay picture `GEImagenAgua`).
//
// Surface record (little-endian): 8-byte name; u32 vertices, triangles and span items; u32 unused;
// u32 rows; u32 first row; u32 texture; then one block: the vertices (40 bytes: f32 picture
// column, row, u, v, wave steps x and y, phases x and y, two u32), the triangles (76 bytes: u32
// offsets of vertices 0, 1 and 2 from the block's start, then the computed and fixed values
// listed in `Triangulo`), the rows (u32 unused, u32 items) and the span items (u16 triangle, i16
// first column, i16 last column), row after row, sorted by column.
//
// A span operation is offered a stretch of water starting at the current destination pixel. It
// handles the pixels it covers from that pixel on, writing its textured pixels (or blending them
// 50% with the destination), advances `destino` and lowers `cuenta` by the pixels it handled,
// and stops at the first pixel it does not cover (possibly the first one: then it changes
// nothing).
#pragma once

#include <cstdint>
#include <vector>

class Fichero;
class GEAguaEscenario;

class GESuperficieAgua {
public:
    static constexpr int32_t TAM_VERTICE = 40;
    static constexpr int32_t TAM_TRIANGULO = 76;
    static constexpr int32_t TAM_FILA = 8;
    static constexpr int32_t TAM_ITEM = 6;
    static constexpr int32_t TAM_CABECERA = 36;

    struct Vertice {
        float columna = 0, fila = 0;  // in the picture
        float u = 0, v = 0;  // current texture position (texels)
        float pasoX = 0, pasoY = 0;  // wave steps, degrees per value of the water clock
        float faseX = 0, faseY = 0;  // degrees, at the clock value of the last update
        uint32_t extra[2] = {0, 0};
        float reposoU = 0, reposoV = 0;  // the texture position read from the file
        float faseInicialX = 0, faseInicialY = 0;  // degrees, at the clock value of the load
        int32_t sello = -1;  // water clock value of the last update
    };
    struct Triangulo {
        int32_t vertice[3] = {0, 0, 0};
        int32_t duColumna = 0, dvColumna = 0;  // 16.16 per picture column
        float duFila02 = 0, dvFila02 = 0;  // per row along the edge 0 to 2
        float duFila21 = 0, dvFila21 = 0;  // per row along the edge 2 to 1
        float uFila = 0, vFila = 0;  // at the start of the row last handled
        uint32_t uFijo = 0, vFijo = 0;  // the same in 16.16, wrapped to the texture
        float dx02 = 0, filas02 = 0, dx01 = 0, filas01 = 0;
        uint32_t guardado60 = 0;
        float filas21 = 0;
        uint16_t guardado68 = 0;
        int16_t ultimaFila = -1;
        uint8_t segundaArista = 0;
        uint8_t guardado73[3] = {0, 0, 0};
        int32_t sello = -1;
    };
    struct Item {
        uint16_t triangulo = 0;
        int16_t primera = 0, ultima = 0;
    };
    struct TramoColumnas {
        int32_t primera, ultima;  // both drawn
        bool operator==(const TramoColumnas&) const = default;
    };

    GESuperficieAgua() = default;
    virtual ~GESuperficieAgua() { Libera(); }
    GESuperficieAgua(const GESuperficieAgua&) = delete;
    GESuperficieAgua& operator=(const GESuperficieAgua&) = delete;

    // Reads one surface at the stream's position for its water data: 0, or 1 (a short read, a
    // count beyond the bytes left, a vertex offset that names no vertex, a triangle index beyond
    // the triangles, rows whose items exceed the items, or a texture the water data lacks; the
    // surface is freed). A surface whose vertices, triangles, rows or items are 0 has no data.
    int32_t Lee(GEAguaEscenario* agua, Fichero& flujo);
    void Libera();

    // The colour table it draws with: the explicit table when one is given and the level is not
    // 0, else that shade level of its palette; and its texture. A surface without data gets none.
    void SeleccionaNivel(int32_t nivel, const uint16_t* tabla);
    // Drift offsets = water clock x drift factors.
    void Avanza();
    // Updates the triangles of its rows inside the integer rectangle (once per clock value): true
    // when the surface touches the rectangle.
    bool PreparaRect(int32_t x, int32_t y, int32_t ancho, int32_t alto);

    // The operations the pictures call (a test may stand in for them).
    // Per-frame set-up: the night flag and the colour row (shade level) its pixels use.
    virtual void PreparaFrame(bool noche, int32_t filaColor);
    // Moves its wave pattern to the scenario's water time.
    virtual void ActualizaOlas() { Avanza(); }
    // Whether any of its wave triangles lies in the integer rectangle (preparing them for it).
    virtual bool TocaRect(int32_t x, int32_t y, int32_t ancho, int32_t alto) { return PreparaRect(x, y, ancho, alto); }
    // Plain rows: `columna` is the picture column of the current destination pixel.
    virtual void PintaTramo(bool mezcla, int32_t fila, int32_t columna, int32_t& cuenta, uint16_t*& destino);
    // The first picture column from `columna` on that it covers on a row; INT32_MAX when none.
    virtual int32_t ColumnaSiguiente(int32_t fila, int32_t columna) const;
    // Appends the stretches of a row that it draws (at least the columns in [0, ancho) it draws;
    // in any order): the span items of the row while it has colours and a texture, none without
    // them. A surface without span items of its own (one that answers ColumnaSiguiente itself) is
    // asked column by column over [0, ancho).
    virtual void TramosFila(int32_t fila, int32_t ancho, std::vector<TramoColumnas>& tramos) const;
    // Scaled rows: destination pixel i samples picture column (posicion + i * paso) >> 16; the
    // stretch is the columns [inicio, inicio + largo) of the row. `posicion` advances with the
    // pixels handled.
    virtual void PintaTramoEscalado(bool mezcla, int32_t fila, uint32_t paso, int32_t inicio, int32_t largo,
                                    int32_t& cuenta, uint32_t& posicion, uint16_t*& destino);

    bool IsConDatos() const { return !triangulos.empty(); }
    // The colour table chosen last (null before a choice or without data).
    const uint16_t* GetTablaColor() const { return tablaColor; }
    bool IsConTextura() const { return texturaDatos != nullptr; }
    const char* GetNombre() const { return nombre; }
    int32_t GetPrimeraFila() const { return primeraFila; }
    int32_t GetNumFilas() const { return numFilas; }
    int32_t GetColumnaMinima() const { return columnaMinima; }
    int32_t GetColumnaMaxima() const { return columnaMaxima; }
    uint32_t GetTextura() const { return textura; }
    const std::vector<Vertice>& GetVertices() const { return vertices; }
    const std::vector<Triangulo>& GetTriangulos() const { return triangulos; }

    bool activa = true;
    float factorDeriva[2] = {0.0f, 0.0f};
    float deriva[2] = {0.0f, 0.0f};

private:
    void ActualizaVertice(Vertice& v, int32_t reloj);
    void ActualizaTriangulo(Triangulo& t, int32_t reloj);
    // The texture position (16.16) at picture column `columna` of row `fila` inside item `it`.
    void TexturaEn(const Item& it, int32_t fila, int32_t columna, uint32_t& u, uint32_t& v);
    // The item of the row that holds the column, resuming from the one used last; -1 when none.
    int32_t BuscaItem(int32_t r, int32_t columna);

    char nombre[9] = {};
    uint32_t numVertices = 0, numTriangulos = 0, numItems = 0;
    uint32_t sinUso = 0;
    int32_t numFilas = 0, primeraFila = 0;
    uint32_t textura = 0;
    int32_t relojCarga = 0;  // the water clock's value when the surface was read
    GEAguaEscenario* agua = nullptr;
    const uint16_t* tablaColor = nullptr;
    const uint8_t* texturaDatos = nullptr;
    std::vector<Vertice> vertices;
    std::vector<Triangulo> triangulos;
    std::vector<uint32_t> primerItem;  // per row, index of its first item (one more entry at the end)
    std::vector<uint32_t> sinUsoFilas;
    std::vector<Item> items;
    int32_t columnaMinima = 0, columnaMaxima = -1;
    int32_t ultimaFilaUsada = -1;
    int32_t ultimoItem = -1;
};
