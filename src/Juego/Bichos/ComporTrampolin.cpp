#include "Juego/Bichos/ComporTrampolin.h"

#include <cmath>
#include <utility>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/CamposCompor.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

int32_t ComporTrampolin::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) {
        Compor::Libera();
        return 1;
    }
    datos.posA = LeeVectorNodo(*nodo, "POS_A");
    datos.posB = LeeVectorNodo(*nodo, "POS_B");
    return 0;
}

int32_t ComporTrampolin::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_TRAMPOLIN);
    return 0;
}

void ComporTrampolin::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_TRAMPOLIN);
    }
    Compor::QuitaDueno();
}

void ComporTrampolin::PostActualiza()
{
    if (dueno == nullptr) return;
    const float dx = datos.posB.x - datos.posA.x, dy = datos.posB.y - datos.posA.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    if (largo <= 0.0f) return;
    const Vector3D m{(datos.posA.x + datos.posB.x) * 0.5f, (datos.posA.y + datos.posB.y) * 0.5f,
                     (datos.posA.z + datos.posB.z) * 0.5f};
    const float nx = -dy / largo * DISTANCIA_LADOS, ny = dx / largo * DISTANCIA_LADOS;
    const PoligonoMapa* izquierda = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), {m.x + nx, m.y + ny, m.z});
    const PoligonoMapa* derecha = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), {m.x - nx, m.y - ny, m.z});
    if (izquierda == nullptr || derecha == nullptr || !izquierda->IsTransitable() || !derecha->IsTransitable()) return;
    if (izquierda->tipoTerreno == TERRENO_AGUA) {
        datos.anguloSalto = AnguloBinarioDe(nx, ny);
    } else if (derecha->tipoTerreno == TERRENO_AGUA) {
        std::swap(datos.posA, datos.posB);
        datos.anguloSalto = AnguloBinarioDe(-nx, -ny);
    }
}

int32_t ComporTrampolin::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    return GrabaCargaValor(d, &datos.anguloSalto, f) != 0 || GrabaCargaVector(d, &datos.posA, f) != 0 ||
                   GrabaCargaVector(d, &datos.posB, f) != 0
               ? 1
               : 0;
}
