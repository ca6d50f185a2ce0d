#include "Juego/Interfaz/InfoPrismaticos.h"

#include <cstdio>

#include "EngineGrafico/Grafico2D/GEFuente.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListaArmas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/IA/UniformesSoldado.h"
#include "data/TablaTextos.h"

namespace {

constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpacidadPlena = 32;
// The published flags: alerted, and the weapon kind is valid.
constexpr uint32_t kFlagAlertado = 1, kFlagArmado = 2;

// A text of the string table; empty when the table lacks it.
const char* TextoOVacio(const char* clave)
{
    if (!g_TablaTextos) return "";
    int32_t falta = 0;
    const char* texto = g_TablaTextos->GetTextoNombre(clave, &falta);
    return falta || !texto ? "" : texto;
}

const char* Texto(const char* clave)
{
    const char* texto = g_TablaTextos ? g_TablaTextos->GetTextoNombre(clave) : nullptr;
    return texto ? texto : "";
}

const char* ClaveRango(int32_t rango)
{
    static const char* const CLAVES[] = {"RSOL", "RSOL", "RCAB", "ROFI"};
    return rango >= 0 && rango < 4 ? CLAVES[rango] : nullptr;
}

}  // namespace

V_InfoPrismaticos::V_InfoPrismaticos() = default;

V_InfoPrismaticos::~V_InfoPrismaticos() { LiberaGraficos(); }

int32_t V_InfoPrismaticos::Crea(int32_t id)
{
    LiberaGraficos();
    soldado = nullptr;
    if (const int32_t error = V_Ventana::Crea(id, NOMBRE, nullptr); error != 0) return error;
    auto nueva = std::make_unique<GELibreriaGrafica>();
    if (nueva->Carga(LIBRERIA) != 0) return 1;
    nueva->CalculaPaletas(g_FormatoRGB565);
    fondo = nueva->BuscaImagen("FondoInfoPrismaticos");
    barra = nueva->BuscaImagen("BarraVidaInfoPrismaticos");
    libreria = std::move(nueva);
    if (!fondo || !barra) return 1;
    fuente = GEFuente::Crea(FUENTE);
    return 0;
}

void V_InfoPrismaticos::LiberaGraficos()
{
    fondo = barra = nullptr;
    fuente.reset();
    libreria.reset();
}

void V_InfoPrismaticos::Destruye()
{
    LiberaGraficos();
    V_Ventana::Destruye();
}

void V_InfoPrismaticos::SetPosicion(int32_t x, int32_t y)
{
    if (!IsCreada()) return;
    SetRect({x, y, fondo ? fondo->GetAncho() : 0, fondo ? fondo->GetAlto() : 0});
}

int32_t V_InfoPrismaticos::ComponeLineas(int32_t rango, const BloquePublicoSoldado* datos, char lineas[3][LARGO_TEXTO])
{
    const char* clave = ClaveRango(rango);
    std::snprintf(lineas[0], LARGO_TEXTO, "%s: %s", TextoOVacio("RANG"), clave ? Texto(clave) : "");
    if (!datos) return 1;
    const int32_t arma = datos->flagsPublicos & kFlagArmado ? datos->tipoArma : 0;
    std::snprintf(lineas[1], LARGO_TEXTO, "%s: %s", TextoOVacio("ARMA"), GetTextoTipoArma(arma));
    std::snprintf(lineas[2], LARGO_TEXTO, "%s: %s", Texto("SASI"),
                  Texto(datos->flagsPublicos & kFlagAlertado ? "SSAL" : "NSAL"));
    return 3;
}

int32_t V_InfoPrismaticos::AnchoBarra(int32_t vida, int32_t vidaMaxima, int32_t anchoImagen)
{
    if (vidaMaxima <= 0) return 0;
    const int32_t ancho = int32_t(float(vida) / float(vidaMaxima) * float(anchoImagen));
    return ancho > 0 ? ancho : 0;
}

int32_t V_InfoPrismaticos::GetRango(const Bicho* bicho)
{
    const auto* compor = bicho ? dynamic_cast<const ComporAlemanScript*>(bicho->GetCompor()) : nullptr;
    AtributosAnimacion atributos;
    return compor && BuscaUniforme(compor->animacion, atributos) ? atributos.rango : 0;
}

const BloquePublicoSoldado* V_InfoPrismaticos::GetDatos(const Bicho* bicho)
{
    if (!bicho || bicho->GetTipoCompor() != TIPO_COMPOR_SOLDADO || !bicho->GetDatosTipo()) return nullptr;
    return static_cast<const BloquePublicoSoldado*>(bicho->GetDatosTipo());
}

void V_InfoPrismaticos::Pinta(GELienzo& lienzo)
{
    GELienzo propio;
    propio.SetSubLienzo(lienzo, GetRect());
    if (fondo) propio.PintaImagen(0, 0, fondo, 0, fondo->paleta, kModoSolido, kOpacidadPlena);
    if (soldado) {
        char lineas[3][LARGO_TEXTO];
        const int32_t cuenta = ComponeLineas(GetRango(soldado), GetDatos(soldado), lineas);
        if (fuente && fuente->IsCargada()) {
            const uint32_t negro = propio.GetColor(0, 0, 0);
            const int32_t alto = int32_t(fuente->altoLinea);
            for (int32_t i = 0; i < cuenta; ++i)
                propio.PintaTexto(fuente.get(), 5, 26 + i * (alto + 3), negro, lineas[i], kModoSolido);
        }
        if (barra) {
            const int32_t ancho = AnchoBarra(soldado->GetVida(), soldado->GetVidaMaxima(), barra->GetAncho());
            if (ancho > 0) {
                GELienzo cuadro;
                cuadro.SetSubLienzo(propio, {5, 75 - barra->GetAlto() / 2, ancho, barra->GetAlto()});
                cuadro.PintaImagen(0, 0, barra, 0, barra->paleta, kModoSolido, kOpacidadPlena);
            }
        }
    }
    V_Ventana::Pinta(lienzo);
}
