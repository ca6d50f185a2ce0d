// A viewer's background block cache: it picks the level image of the viewer's camera view and
// scale, works out which 64 x 64 blocks the viewer sees, keeps a cache of block slots that the
// loader's worker fills, publishes every frame three prioritised lists of blocks to load, and
// draws the background from the blocks (one to one or enlarged, copied or blended, from decoded
// copies of the blocks or straight from the compressed cells).
//
// Two modes, fixed at creation by the loader: streamed (slots, a slot map and request lists) and
// resident (every block already in the loader's image records).
#pragma once

#include "EngineGrafico/Raster/BloqueFondo.h"

#include <cstdint>
#include <memory>
#include <vector>

class GELienzo;
struct GERect;
class GEProveedorBloques;
class ImagenCargaDinamica;

class GERenderPerspectiva {
public:
    static constexpr uint16_t SIN_HUECO = 0xFFFF;
    static constexpr uint32_t MAX_HUECOS_X = 24;
    // Request lists, in the order the loader serves them.
    enum : int32_t { LISTA_VISIBLES = 0, LISTA_MARGEN = 1, LISTA_RESTO = 2 };

    GERenderPerspectiva() = default;
    ~GERenderPerspectiva() { Destruye(); }
    GERenderPerspectiva(const GERenderPerspectiva&) = delete;
    GERenderPerspectiva& operator=(const GERenderPerspectiva&) = delete;

    // --- Cache (GERenderPerspectiva.cpp) ---
    bool Crea(GEProveedorBloques* gestor, uint32_t ancho, uint32_t alto, int32_t factorCache);
    void Destruye();
    bool Ajusta(uint32_t ancho, uint32_t alto, int32_t factorCache);
    bool SetVista(int32_t vista, int32_t fila, float escala, bool forzar);
    bool Actualiza(float x, float y, bool seguirMovimiento);
    bool IsCompleta() const;
    bool TieneNivel(uint32_t nivel) const;
    bool GetTamanoImagen(uint32_t& anchoSalida, uint32_t& altoSalida, int32_t vista, int32_t fila, float escala) const;
    BloqueFondo* PreparaHueco(int32_t columna, int32_t fila);
    BloqueFondo* GetBloque(int32_t columna, int32_t fila);
    bool GetFilaBloques(BloqueFondo** destino, int32_t fila, int32_t primeraColumna, int32_t ultimaColumna);
    bool AjustaAPixel(const float punto[2], float ajustado[2]) const;
    bool PintaEstadoBloques(GELienzo& lienzo, int32_t x, int32_t y);
    // A block of the selection changed (a patch): its slot is freed so that it is read again.
    void RefrescaBloque(int32_t vista, int32_t fila, int32_t nivel, int32_t columna, int32_t filaBloque);
    // A block of the current view key and camera view was replaced: every slot that holds it (at
    // any level) is freed and its map entry cleared, so that it is read again.
    void LiberaBloque(int32_t vista, int32_t fila, int32_t columna, int32_t filaBloque);

    // --- Drawing from decoded blocks (GERenderPerspectivaPinta.cpp) ---
    bool Pinta(GELienzo& lienzo, float x, float y, bool noche);
    bool PintaMezcla(GELienzo& lienzo, float x, float y, bool noche);
    bool PintaAumentado(GELienzo& lienzo, float x, float y, bool noche, bool mezcla);
    bool Pinta1a1(GELienzo& lienzo, float x, float y, bool noche, bool mezcla);
    bool CopiaBloques1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto, bool noche);
    bool MezclaBloques1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto, bool noche);
    bool CopiaBloquesAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto,
                                bool noche);
    bool MezclaBloquesAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto,
                                 bool noche);
    // Decodes the block into `pixeles` with the table; cells whose presence bit is clear are
    // left black.
    void DescomprimeBloque(const uint16_t* tabla, BloqueFondo& bloque);

    // --- Drawing straight from compressed blocks (GERenderPerspectivaComprimido.cpp) ---
    bool CopiaComprimidos1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto,
                             bool noche);
    bool CopiaComprimidosAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto,
                                    bool noche);
    bool PintaMezclaComprimido1a1(GELienzo& lienzo, float x, float y, bool noche);
    bool PintaMezclaComprimidoAumentado(GELienzo& lienzo, float x, float y, bool noche);

    // --- What the loader uses ---
    std::vector<uint32_t>& GetLista(int32_t prioridad);
    EstadoHueco& GetEstadoHueco(uint32_t hueco) { return estados[hueco]; }
    // A slot whose request the loader could not queue: free again, its position unmapped.
    void DevuelveHueco(uint32_t hueco);
    // The file offset of the block at a position of the selected image; false when it has none.
    bool GetOffsetBloque(int32_t columna, int32_t fila, uint32_t& offset) const;
    // Whether a buffer is one of the slot buffers.
    bool IsBufferPropio(const uint8_t* buffer) const
    {
        return memoriaDatos && buffer >= memoriaDatos.get() &&
               buffer < memoriaDatos.get() + size_t(numHuecos) * BloqueFondo::TAMANO_DATOS;
    }

    // --- Queries ---
    bool IsCreada() const { return creada != 0; }
    bool IsEnStreaming() const { return enStreaming != 0; }
    bool IsPintada() const { return pintada != 0; }
    uint32_t GetNumHuecos() const { return numHuecos; }
    uint32_t GetHuecosX() const { return huecosX; }
    uint32_t GetHuecosY() const { return huecosY; }
    int32_t GetBloquesVistaX() const { return bloquesVistaX; }
    int32_t GetBloquesVistaY() const { return bloquesVistaY; }
    uint32_t GetVentanaX() const { return ventanaX; }
    uint32_t GetVentanaY() const { return ventanaY; }
    int32_t GetVisibleX0() const { return visibleX0; }
    int32_t GetVisibleY0() const { return visibleY0; }
    int32_t GetVisibleX1() const { return visibleX1; }
    int32_t GetVisibleY1() const { return visibleY1; }
    int32_t GetVista() const { return vista; }
    int32_t GetFila() const { return fila; }
    int32_t GetNivel() const { return nivel; }
    float GetEscalaNivel() const { return escalaNivel; }
    float GetAumento() const { return aumento; }
    uint32_t GetAnchoImagen() const { return anchoImagen; }
    uint32_t GetAltoImagen() const { return altoImagen; }
    uint32_t GetBloquesX() const { return bloquesX; }
    uint32_t GetBloquesY() const { return bloquesY; }
    uint32_t GetInicioBloques() const { return inicioBloques; }
    const ImagenCargaDinamica* GetImagen() const { return imagen; }
    // The slot mapped at a block position, SIN_HUECO when none (or outside the grid).
    uint16_t GetHuecoEn(int32_t columna, int32_t fila) const;
    BloqueFondo& GetHueco(uint32_t hueco) { return huecos[hueco]; }

private:
    void LiberaHuecos();
    void LiberaMapa();
    void LiberaHuecoYMapa(uint32_t hueco);
    void VaciaListas();
    // The colour table of a drawing call; null when the loader has none.
    const uint16_t* TablaColor(bool noche) const;
    static bool IsYUVDescomprimido();
    // Makes sure the block's decoded pixels exist and were made with this table.
    void PreparaPixeles(const uint16_t* tabla, BloqueFondo& bloque);
    // Fills filaBloques for a block row from a first to a last column (grown as needed).
    void LlenaFilaBloques(int32_t filaBloque, int32_t primeraColumna, int32_t ultimaColumna);
    bool Bloques1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto, bool noche,
                    bool mezcla);
    bool BloquesAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto, bool noche,
                           bool mezcla);
    // The source area of a one-to-one leaf: level pixels sx..x1-1, sy..y1-1 and the target
    // pixel of (sx, sy).
    struct Area1a1 {
        uint16_t* destino = nullptr;
        int32_t paso = 0;
        int32_t sx = 0, sy = 0, x1 = 0, y1 = 0;
    };
    bool Geometria1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto,
                      Area1a1& area) const;
    // The source of an enlarged leaf in level 16.16 units, its block columns and the target left
    // after the cut.
    struct AreaAumentada {
        uint16_t* destino = nullptr;
        int32_t paso = 0, paso16 = 0;
        int64_t sx = 0, sy = 0, ex = 0, ey = 0, finY = 0;
        int32_t c0 = 0, c1 = 0, ancho = 0, alto = 0;
    };
    bool GeometriaAumentada(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho, int32_t alto,
                            AreaAumentada& area) const;
    GERect RectAumentado(float x, float y, int64_t& X, int64_t& Y) const;
    // Walks the cells of a one-to-one source area, drawing each present cell.
    void RecorreCeldas1a1(const Area1a1& area, const uint16_t* tabla, bool mezcla, bool negroSiFalta);
    // Enlarged rows from the band of decoded cell rows (copy, or blend with the target).
    void FilasDesdeBanda(const uint16_t* tabla, uint16_t* destino, int32_t paso, int64_t sx, int64_t sy, int64_t finY,
                         int32_t paso16, int32_t ancho, int32_t alto, int32_t c0, int32_t c1, bool mezcla);
    void DecodificaBanda(const uint16_t* tabla, int32_t filaCeldas, int32_t primeraCelda, int32_t ultimaCelda,
                         int32_t primerBloque);
    void PintaCeldaComprimida(const uint16_t* tabla, const BloqueFondo* bloque, int32_t celdaX, int32_t celdaY,
                              uint16_t* destino, int32_t paso, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                              bool mezcla, bool negroSiFalta);

    uint8_t creada = 0;
    uint8_t enStreaming = 0;
    uint32_t ancho = 0, alto = 0;
    int32_t bloquesVistaX = 0, bloquesVistaY = 0;
    int32_t pintada = 0;
    float posX = 0.0f, posY = 0.0f;
    float escalaNivel = -1.0f, invEscalaNivel = 0.0f;
    float escalaPedida = 0.0f;
    float aumento = 0.0f, invAumento = 0.0f;
    int32_t factorCache = 1;
    uint32_t ventanaX = 0, ventanaY = 0;
    int32_t movX = 0, movY = 0;
    int32_t visibleX0 = 0, visibleY0 = 0, visibleX1 = -1, visibleY1 = -1;
    int32_t vista = -1, fila = 0, nivel = 0;
    uint32_t anchoImagen = 0, altoImagen = 0;
    uint32_t bloquesX = 0, bloquesY = 0;
    uint32_t inicioBloques = 0;
    ImagenCargaDinamica* imagen = nullptr;
    std::unique_ptr<uint16_t[]> mapa;  // bloquesY rows of bloquesX slot indices
    uint32_t numHuecos = 0, huecosX = 0, huecosY = 0;
    std::unique_ptr<BloqueFondo[]> huecos;
    std::unique_ptr<EstadoHueco[]> estados;
    std::unique_ptr<uint8_t[]> memoriaDatos;  // the slot buffers, 3592 bytes each, one block
    BloqueFondo bloqueVacio;
    GEProveedorBloques* gestor = nullptr;
    std::vector<uint32_t> listaMargen, listaVisibles, listaResto;
    std::vector<uint32_t> listaLibres;  // scratch of Actualiza, allocated once

    // Drawing scratch: blocks of the current block row, run tables, the decoded band of cells.
    std::vector<BloqueFondo*> filaBloques;
    struct Tramo {
        int64_t inicio = 0, cuenta = 0, origen = 0, bloque = 0;
    };
    std::vector<Tramo> tramosX, tramosY;
    std::vector<uint16_t> bandaCeldas;  // 8 rows of anchoBanda pixels
    int32_t anchoBanda = 0;
};
