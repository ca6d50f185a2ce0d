#include "Juego/Interfaz/CaraAnimada.h"

#include <algorithm>
#include <string>

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "Juego/Animadores/ModeloCara3D.h"
#include "base/CompararTextos.h"
#include "data/NombreDatos.h"

namespace {

constexpr uint32_t MODO_SOLIDO = 1;
constexpr int32_t OPACIDAD_TOTAL = 32;
constexpr int32_t X_VIDA = 54, X_CARA = 6, Y_MARCO = 45;
constexpr int32_t NUM_NIVELES = 3;

// A picture with its corner (not its hot spot) at the point.
void PintaEnEsquina(GELienzo& lienzo, const GEImagen* imagen, int32_t x, int32_t y, int32_t nivel = 0)
{
    if (imagen == nullptr) return;
    lienzo.PintaImagen(x + imagen->hotX, y + imagen->hotY, imagen, nivel, imagen->paleta, MODO_SOLIDO, OPACIDAD_TOTAL);
}

}  // namespace

CaraAnimada::CaraAnimada(BuscaImagen b, Dificultad d) : busca(std::move(b)), dificultad(std::move(d)) {}

CaraAnimada::~CaraAnimada() { Libera(); }

void CaraAnimada::Libera()
{
    imagen3D.reset();
    animacion3D.reset();
    datos3D.reset();
    reproduciendo = false;
    valida = 0;
}

int32_t CaraAnimada::Inicializa(const char* nombre, const char* nombreMuerto, const char* animacion)
{
    Libera();
    seleccionada = presionada = ratonEncima = 0;
    consciente = 1;
    vida = 100;
    dibujo = dibujoMuerto = nullptr;
    esPerro = 0;

    if (animacion != nullptr && animacion[0] != '\0' && IsNombreDatosSeguro(animacion)) {
        const std::string ruta = std::string(CARPETA_ANIMACIONES) + animacion;
        auto datos = std::make_unique<GEDatosAnimacion3d>();
        if (datos->Carga(ruta.c_str(), false) == 0 && datos->GetMalla() != nullptr) {
            datos3D = std::move(datos);
            animacion3D = std::make_unique<GEAnimacion3d>();
            animacion3D->SetDatos(datos3D.get());
            animacion3D->SetAnimacion(0, 0.0f, true);
            Renderiza(true);
        }
    }

    if (busca) {
        if (nombre != nullptr && nombre[0] != '\0') dibujo = busca(nombre);
        if (nombreMuerto != nullptr && nombreMuerto[0] != '\0') dibujoMuerto = busca(nombreMuerto);
    }
    esPerro = nombre != nullptr && IgualesSinMayusculas(nombre, "BRUNDO") ? 1 : 0;

    if (dibujo != nullptr && dibujo->paleta != nullptr) {
        GEPaleta* paleta = dibujo->paleta;
        if (paleta->GetNumNiveles() < NUM_NIVELES) paleta->SetNumNiveles(NUM_NIVELES);
        // The levels stay as computed here: the colour converter would replace them by its ramp.
        paleta->conversor = nullptr;
        paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, NIVEL_NORMAL, 0, -1);
        paleta->CalculaNivel(g_FormatoRGB565, 1.8f, 1.8f, 1.8f, NIVEL_PRESIONADA, 0, -1);
        paleta->CalculaNivel(g_FormatoRGB565, 1.3f, 1.3f, 1.3f, NIVEL_RATON, 0, -1);
    }
    valida = 1;
    return 0;
}

void CaraAnimada::Renderiza(bool forzar)
{
    if (!animacion3D) return;
    // A face that does not play stands still; a fade in progress still goes on.
    const bool cambiada = PasoCabezaCara(*animacion3D, reproduciendo ? 1.0f : 0.0f);
    if (cambiada || forzar) imagen3D = PintaCabezaCara(*animacion3D, 1.0f);
}

void CaraAnimada::SetSeleccionada(bool valor)
{
    if (valor != (seleccionada != 0) && animacion3D && animacion3D->IsVinculado()) {
        animacion3D->SetAnimacion(0, animacion3D->GetCursorA().tiempo, true);
        reproduciendo = valor;
    }
    seleccionada = valor ? 1 : 0;
}

void CaraAnimada::Pinta(GELienzo& lienzo, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    GEImagen* chapa = busca ? busca("CARACHAP") : nullptr;
    PintaEnEsquina(lienzo, chapa, x, y);

    if (vida > 0) {
        if (GEImagen* barra = busca ? busca("VIDA") : nullptr) {
            // Only the rows from the height's (100 - life) % down to the rectangle's bottom show.
            const int32_t desde = alto * (100 - std::min(vida, 100)) / 100;
            GELienzo parte;
            parte.SetSubLienzo(lienzo, {x + X_VIDA, y + desde, barra->GetAncho(), alto - desde});
            if (parte.ancho > 0 && parte.alto > 0) {
                const int32_t px = lienzo.x + x + X_VIDA - parte.x, py = lienzo.y + y - parte.y;
                PintaEnEsquina(parte, barra, px, py);
            }
        }
    }

    const int32_t nivelDificultad = dificultad ? dificultad() : DIFICULTAD_FACIL;
    if (consciente != 0 || nivelDificultad == DIFICULTAD_FACIL || esPerro != 0) {
        if (imagen3D) {
            lienzo.PintaImagen(x + ancho / 2, y + alto / 2, imagen3D.get(), 0, imagen3D->paleta, MODO_SOLIDO,
                               OPACIDAD_TOTAL);
        } else {
            const int32_t nivel = presionada != 0 || seleccionada != 0 ? NIVEL_PRESIONADA
                                  : ratonEncima != 0                   ? NIVEL_RATON
                                                                       : NIVEL_NORMAL;
            PintaEnEsquina(lienzo, dibujo, x + X_CARA, y, nivel);
        }
    } else {
        PintaEnEsquina(lienzo, dibujoMuerto, x, y);
    }

    PintaEnEsquina(lienzo, busca ? busca("MARCOCARA") : nullptr, x, y + Y_MARCO);
}

void CaraAnimada::Pinta(GELienzo& lienzo, const GERect& rect, const DescriptorElemento::Cara& cara)
{
    vida = cara.vida;
    consciente = cara.consciente;
    SetSeleccionada(cara.seleccionada != 0);
    Pinta(lienzo, rect.x, rect.y, rect.ancho, rect.alto);
}

void CaraAnimada::SetRaton(bool encima, bool pulsado)
{
    ratonEncima = encima ? 1 : 0;
    presionada = pulsado ? 1 : 0;
}
