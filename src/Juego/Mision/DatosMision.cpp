#include "Juego/Mision/DatosMision.h"

#include <cstdio>
#include <string>

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "base/GeneradorAleatorio.h"

namespace {

constexpr uint32_t Codigo(const char (&c)[5])
{
    return uint32_t(uint8_t(c[0])) << 24 | uint32_t(uint8_t(c[1])) << 16 | uint32_t(uint8_t(c[2])) << 8 |
           uint32_t(uint8_t(c[3]));
}

#define PASOS(n, a, b, c, d)                                                                                           \
    {                                                                                                                  \
        n, { Codigo(a), Codigo(b), Codigo(c), Codigo(d) }                                                              \
    }

constexpr FilaPasos FILAS_PASOS[NUM_FILAS_PASOS] = {
    PASOS(0, "PAT1", "PAT2", "PAT3", "PAT4"),  PASOS(1, "PAH1", "PAH2", "PAH3", "PAH4"),
    PASOS(2, "PSF1", "PSF2", "PSF3", "PSF4"),  PASOS(3, "PSF1", "PSF2", "PSF3", "PSF4"),
    PASOS(4, "PAZ1", "PAZ2", "PAZ3", "PAZ4"),  PASOS(5, "PAM1", "PAM2", "PAM3", "PAM4"),
    PASOS(6, "PAT1", "PAT2", "PAT3", "PAT4"),  PASOS(7, "PAN1", "PAN2", "PAN3", "PAN4"),
    PASOS(8, "PSF1", "PSF2", "PSF3", "PSF4"),  PASOS(9, "PSF1", "PSF2", "PSF3", "PSF4"),
    PASOS(10, "PAH1", "PAH2", "PAH3", "PAH4"), PASOS(11, "PSM1", "PSM2", "PSM3", "PSM4"),
    PASOS(12, "PMR1", "PMR2", "PMR3", "PMR4"), PASOS(13, "PAA1", "PAA2", "PAA3", "PAA4"),
    PASOS(14, "PAA1", "PAA2", "PAA3", "PAA4"), PASOS(15, "PAG1", "PAG2", "PAG3", "PAG4"),
};

#undef PASOS

// The two tables the animations choose between; filled the same.
constexpr const FilaPasos* TABLA_PASOS_A = FILAS_PASOS;
constexpr const FilaPasos* TABLA_PASOS_B = FILAS_PASOS;

GeneradorAleatorio g_aleatorioPasos;

// The frames of each marker row, by name.
std::vector<std::string> FramesMarcador(int32_t fila)
{
    char nombre[32];
    std::vector<std::string> frames;
    switch (fila) {
    case 0:
    case 1: return {"Seleccion01", "Seleccion02", "Seleccion03", "Seleccion04", "Seleccion03", "Seleccion02"};
    case 2: return {"Admira"};
    case 3: return {"Expinterrog"};
    case 4: return {"Sorpresa"};
    case 5:
        for (int32_t i = 0; i < 16; ++i) {
            std::snprintf(nombre, sizeof nombre, "Durmiendo%02d", i);
            frames.emplace_back(nombre);
        }
        return frames;
    case 6:
        for (int32_t i = 0; i < 9; ++i) {
            std::snprintf(nombre, sizeof nombre, "atolondrao%02d", i);
            frames.emplace_back(nombre);
        }
        return frames;
    default: std::snprintf(nombre, sizeof nombre, "%d", fila - 6); return {nombre};
    }
}

}  // namespace

const FilaPasos* GetTablaPasos(int32_t selector) { return selector != 0 ? TABLA_PASOS_B : TABLA_PASOS_A; }

void PrecargaPasos()
{
    g_aleatorioPasos.Siembra("SONIDO_PASOS");
    for (const FilaPasos* tabla : {TABLA_PASOS_A, TABLA_PASOS_B})
        for (int32_t i = 0; i < NUM_FILAS_PASOS; ++i)
            for (uint32_t codigo : tabla[i].codigos) PrecargaSonido(codigo);
}

void ReproducePaso(const Vector3D& posicion, const PoligonoMapa* poligono, int32_t selector, float valor)
{
    const int32_t sorteo = g_aleatorioPasos.Siguiente() & 3;
    if (!poligono) return;
    const FilaPasos* tabla = GetTablaPasos(selector);
    const int32_t escenario = g_Mundo ? g_Mundo->GetEscenarioDePoligono(poligono) : -1;
    for (int32_t i = 0; i < NUM_FILAS_PASOS; ++i)
        if (tabla[i].tipoSuelo == poligono->terrenoGrafico)
            ReproduceSonidoNombrado(tabla[i].codigos[sorteo], posicion, escenario, nullptr, valor);
}

uint32_t GetEstadoAleatorioPasos() { return g_aleatorioPasos.GetEstado(); }

void RestauraAleatorioPasos(uint32_t estado) { g_aleatorioPasos.Restaura(estado); }

int32_t DatosMision::PreparaMarcadores(const GEConjuntoLibrerias* librerias)
{
    if (configurado) Libera();
    for (int32_t fila = 0; fila < NUM_MARCADORES; ++fila) {
        FilaMarcador& f = filas[fila];
        f = FilaMarcador{};
        for (const std::string& nombre : FramesMarcador(fila))
            f.imagenes.push_back(librerias ? librerias->BuscaImagen(nombre.c_str()) : nullptr);
        f.numFrames = int32_t(f.imagenes.size());
        f.ticksPorFrame = 2;
        f.modo = fila == 6 ? 5 : 1;
    }
    configurado = 1;
    return 0;
}

void DatosMision::Actualiza()
{
    for (FilaMarcador& f : filas) {
        if (++f.contador < f.ticksPorFrame) continue;
        f.contador = 0;
        if (++f.frame >= f.numFrames) f.frame = 0;
    }
}

GEImagen* DatosMision::GetGraficoMarcador(int32_t fila) const
{
    if (fila < 0 || fila >= NUM_MARCADORES) return nullptr;
    const FilaMarcador& f = filas[fila];
    return f.frame >= 0 && f.frame < f.numFrames ? f.imagenes[size_t(f.frame)] : nullptr;
}

int32_t DatosMision::GetModoMarcador(int32_t fila) const
{
    return fila >= 0 && fila < NUM_MARCADORES ? filas[fila].modo : 0;
}

void DatosMision::Libera()
{
    if (!configurado) return;
    for (FilaMarcador& f : filas) f = FilaMarcador{};
    configurado = 0;
}
