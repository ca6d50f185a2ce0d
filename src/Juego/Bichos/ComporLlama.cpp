// The flamethrower's flame: who carries it, and whom it burns.
#include <cstdint>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/NodoDatos.h"

namespace {

// The height of a bicho's collision volume; 0 without one.
float AlturaVolumen(const Bicho* b)
{
    const VolumenColision* v = b->GetVolumenColision();
    return v != nullptr ? v->GetAltura() : 0.0f;
}

}  // namespace

int32_t ComporLlama::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    char nombre[32 + 1] = "";
    if (nodo != nullptr) nodo->GetCadena("LANZALLAMAS_DUENO", nombre, sizeof nombre, "");
    if (nombre[0] != '\0') portador = BuscaBichoMundoEnCurso(nombre);
    return 0;
}

void ComporLlama::QuitaDueno()
{
    if (dueno != nullptr) dueno->SetTipoCompor(0, nullptr);
    Compor::QuitaDueno();
}

void ComporLlama::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo != EVENTO_TOCADO || portador == nullptr) return;
    auto* tocado = static_cast<Bicho*>(parametro);
    if (tocado == nullptr || tocado == portador || tocado == dueno) return;

    Vector3D desde = tocado->GetPosicion();
    desde.z += AlturaVolumen(tocado);
    PosMundo lugar{portador->GetPosicion().x, portador->GetPosicion().y, portador->GetPosicion().z,
                   portador->GetPoligono()};
    if (portador->GetVentanaEnUso() != nullptr) portador->GetPosVentanaEnUso(lugar);
    const Vector3D hasta{lugar.x, lugar.y, lugar.z + AlturaVolumen(portador)};
    GeometriaEscenario* geometria = GetGeometriaEscenarioMundoEnCurso(GetIndiceEscenarioPoligono(lugar.poligono));
    if (geometria == nullptr || !geometria->IsLineaVisionLibre(desde, hasta)) return;

    DescImpacto descriptor;
    descriptor.Inicializa(PLANTILLA_IMPACTO_FUEGO);
    ImpactoBicho impacto;
    impacto.fuente = portador;
    impacto.descriptor = &descriptor;
    impacto.x = portador->GetPosicion().x;
    impacto.y = portador->GetPosicion().y;
    impacto.z = portador->GetPosicion().z;
    impacto.poligono = portador->GetPoligono();
    tocado->RecibeEvento(EVENTO_IMPACTO, &impacto);
}
