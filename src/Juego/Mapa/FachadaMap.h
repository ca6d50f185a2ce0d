// The flat coordinate system of one facade: world points to (u, v), u along the base from the
// base-left corner (clamped to the base), v the height above it. In it the map keeps the facade's
// outline, the rectangles that break the climbable surface (windows, doors and low parts) and the
// base intervals that doors and low parts occupy, and answers a climber's questions: the nearest
// valid position, a move round the rectangles, probes up, down, left and right.
#pragma once

#include <cstdint>
#include <vector>

class Bicho;
class DescripcionFachada;
class FlujoGrabaCarga;

// Rectangle kinds.
enum TipoRectanguloFachada : int32_t {
    RECTANGULO_PUERTA = 0,
    RECTANGULO_NORMAL = 1,
    RECTANGULO_BAJO = 2,
};

struct PuntoFachada {
    float u = 0.0f;
    float v = 0.0f;
};

struct RectanguloFachada {
    int32_t id = 0;
    int32_t tipo = RECTANGULO_NORMAL;
    float izquierda = 0.0f, arriba = 0.0f, derecha = 0.0f, abajo = 0.0f;
    std::vector<Bicho*> bichos;
    // Doors and low parts reach the ground.
    bool IsAbierto() const { return tipo != RECTANGULO_NORMAL; }
    bool Contiene(PuntoFachada p) const { return izquierda <= p.u && p.u <= derecha && abajo <= p.v && p.v <= arriba; }
    // The cover test of positions: an open one from the ground up.
    bool Cubre(PuntoFachada p) const
    {
        return izquierda <= p.u && p.u <= derecha && p.v <= arriba && (IsAbierto() || p.v >= abajo);
    }
};

struct IntervaloBase {
    float inicio = 0.0f, fin = 0.0f;
};

// The most rectangles and intervals a map holds; a save naming more is refused.
constexpr int32_t MAX_RECTANGULOS_FACHADA = 4096;
constexpr int32_t MAX_BICHOS_RECTANGULO = 4096;
constexpr uint32_t MAX_PUNTOS_FACHADA = 4096;

class FachadaMap {
public:
    FachadaMap() = default;
    FachadaMap(const FachadaMap&) = delete;
    FachadaMap& operator=(const FachadaMap&) = delete;

    // Restarts the map for the description and maps its outline; 1 for a null description.
    int32_t Inicializa(DescripcionFachada* nueva);
    void Libera();
    void LiberaDatos();
    void Reinicia();

    PuntoFachada APosicionFachada(const float mundo[3]) const;
    void APosicionMundo(PuntoFachada p, float salida[3]) const;
    void APosicionMundoDelante(PuntoFachada p, float salida[3]) const;

    // Rectangles of kind 1, 2 and 0 from two world corners: the id, or -1 when refused (a door or
    // low rectangle whose base interval overlaps one already registered).
    int32_t CreaRectangulo(const float arribaIzquierda[3], const float abajoDerecha[3]);
    int32_t CreaRectanguloBajo(const float arribaIzquierda[3], const float abajoDerecha[3]);
    int32_t CreaRectanguloPuerta(const float arribaIzquierda[3], const float abajoDerecha[3]);
    // Attach bichos to a rectangle while the rectangles are not built yet.
    bool AnadeBichoARectangulo(int32_t id, Bicho* bicho);
    bool AnadeBichosARectangulo(int32_t id, const std::vector<Bicho*>& lista);
    // Freezes the rectangle list (once); 0.
    int32_t ConstruyeRectangulos();
    // Tells the window bichos of the rectangles which facade they sit on.
    void AvisaVentanas();

    // The first rectangle crossed on the way (null when either end is inside one), and where.
    const RectanguloFachada* BuscaRectanguloCruzado(PuntoFachada desde, PuntoFachada hasta, PuntoFachada* golpe,
                                                    float empuje) const;
    // Towards the target round the rectangles on the way: 0, or 1 (staying at `desde` when an
    // open rectangle offers no way over, at the target after more than 100 detours).
    int32_t MueveEvitandoRectangulos(PuntoFachada desde, PuntoFachada hasta, PuntoFachada* salida) const;
    int32_t SondeoVertical(PuntoFachada punto, bool arriba, PuntoFachada* golpe, int32_t* arista,
                           bool* alcanzado) const;
    int32_t SondeoHorizontal(PuntoFachada punto, bool derecha, PuntoFachada* golpe, bool* alcanzado, bool* lado) const;
    int32_t AlturaContorno(PuntoFachada punto, bool arriba, PuntoFachada* salida, int32_t* arista) const;
    bool ApartaDeIntervalos(PuntoFachada& punto) const;
    // W is left alone unless the map is configured and both points are given.
    void AjustaAPosicionValida(const float p[3], float w[3], int32_t* arista, bool agachado) const;
    bool IsPuntoEnContorno(const float p[3]) const;
    bool IsPuntoLibre(const float p[3]) const;
    bool IsPuntoSobreCima(const float p[3]) const;
    void GetExtension(float& ancho, float& alto) const;

    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo);

    const std::vector<RectanguloFachada>& GetRectangulos() const { return rectangulos; }
    const std::vector<IntervaloBase>& GetIntervalos() const { return intervalos; }
    const std::vector<PuntoFachada>& GetContorno() const { return contorno; }

    uint8_t configurado = 0;
    DescripcionFachada* descripcion = nullptr;
    float minU = 3.4028235e38f, minV = 3.4028235e38f, maxU = -3.4028235e38f, maxV = -3.4028235e38f;
    float pendienteBase = 0.0f;
    uint8_t construido = 0;
    int32_t siguienteId = 0;

private:
    int32_t CreaRectanguloTipo(int32_t tipo, const float a[3], const float b[3]);
    bool IsEnPoligono(PuntoFachada p) const;
    // The detour point round the rectangle; false when an open rectangle offers no corner.
    bool Desvio(const RectanguloFachada& r, PuntoFachada desde, PuntoFachada hasta, PuntoFachada& salida) const;

    std::vector<PuntoFachada> contorno;
    std::vector<IntervaloBase> intervalos;
    std::vector<RectanguloFachada> rectangulos;
    std::vector<RectanguloFachada> listaRectangulos;  // while reading
    std::vector<IntervaloBase> listaIntervalos;  // while reading
};
