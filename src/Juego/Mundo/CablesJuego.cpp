#include "Juego/Mundo/CablesJuego.h"

#include <memory>
#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/LectorFachadas.h"
#include "Juego/Mapa/ParedGolpeableDatos.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/Motor.h"
#include "base/CLista.h"
#include "data/NodoDatos.h"

int32_t LectorCables::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    caras.SetMundo(mundo);
    const int32_t n = seccion != nullptr ? seccion->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* hijo = seccion->GetHijoIndice(i);
        if (hijo == nullptr) return 1;
        std::unique_ptr<Cable> cable(new (std::nothrow) Cable);
        if (!cable) return 1;
        Cable* leido = cable.get();
        // While the list is walked the cable is not kept (nor read).
        if (!mundo.ObjetosEscena().GetCables().AnadePropio(leido)) continue;
        cable.release();
        leido->Lee(hijo);
    }
    return 0;
}

void LectorCables::PreparaTrasCarga(Mundo& mundo)
{
    caras.SetMundo(mundo);
    CIteradorLista<Cable*> it;
    for (it.Inicia(&mundo.ObjetosEscena().GetCables(), true); !it.IsFinal(); it.Avanza())
        if (Cable* c = it.Actual()) c->Enlaza();
    it.Termina();
}

const char* CaraObjetosJuego::GetNombreCable(const Cable* cable) { return cable != nullptr ? cable->GetToken() : ""; }

int32_t CaraObjetosJuego::GetIdFachada(const DescripcionFachada* descripcion)
{
    return descripcion != nullptr ? descripcion->id : -1;
}

const char* CaraObjetosJuego::GetNombrePared(const ParedGolpeableDatos* pared)
{
    const char* nombre = pared != nullptr ? pared->GetNombre() : nullptr;
    return nombre != nullptr ? nombre : "";
}

void ServiciosCableDinamicoMundo::AvanzaMarcaVisita()
{
    if (g_Mundo != nullptr) g_Mundo->AvanzaMarcaVisita();
}

void ServiciosCableDinamicoMundo::RecogeBichosEnSegmento(int32_t escenario, const Vector3D& desde,
                                                         const Vector3D& hasta, std::vector<Bicho*>& fuera)
{
    if (g_Mundo == nullptr) return;
    CLista<Bicho*> lista;
    g_Mundo->RecogeBichosEnSegmento(desde, hasta, escenario, lista);
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza()) fuera.push_back(it.Actual());
    it.Termina();
}

bool ServiciosCableJuego::PuedeColgarse(Bicho* bicho) { return bicho != nullptr && bicho->GetMotor() != nullptr; }

Cable* ServiciosCableJuego::GetCableDe(Bicho* bicho)
{
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    return motor != nullptr ? motor->GetCableActual() : nullptr;
}

bool ServiciosCableJuego::GetPosicionFijaPoste(Bicho* poste, Vector3D& posicion)
{
    if (poste == nullptr || poste->GetTipoCompor() != TIPO_COMPOR_POSTE) return false;
    const auto* c = dynamic_cast<const ComporPoste*>(poste->GetCompor());
    if (c == nullptr || c->conPosicionAlternativa == 0) return false;
    posicion = c->posicionAlternativa;
    return true;
}
