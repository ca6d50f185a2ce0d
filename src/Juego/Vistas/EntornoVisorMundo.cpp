#include "Juego/Vistas/EntornoVisorMundo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/MirillaVisor.h"

int32_t ZonasCamaraMundo::GetIndiceGeometria(const PoligonoMapa* poligono) const
{
    if (!g_Mundo || !g_Mundo->Gestores().GetGeometrias() || !poligono || !poligono->geometria) return -1;
    return g_Mundo->Gestores().GetGeometrias()->GetIndice(poligono->geometria);
}

int32_t ZonasCamaraMundo::GetNumGeometrias() const { return g_Mundo ? g_Mundo->GetNumEscenariosGeometria() : 0; }

int32_t ZonasCamaraMundo::GetNumEscenarios() const { return g_Mundo ? g_Mundo->GetNumEscenarios() : 0; }

bool ZonasCamaraMundo::BuscaZona(int32_t escenario, const PoligonoMapa* poligono, ZonaCamaraMovimiento* zona) const
{
    const Escenario* e = g_Mundo && g_Mundo->Gestores().GetEscenarios()
                             ? g_Mundo->Gestores().GetEscenarios()->GetEscenario(escenario)
                             : nullptr;
    if (!e || !poligono) return false;
    for (const ZonaCamaraAutomatica& z : e->zonasCamara) {
        if (z.zona < 0 || z.zona >= 128 || !(poligono->zonas[z.zona >> 5] >> (z.zona & 31) & 1u)) continue;
        if (zona) {
            zona->zona = z.zona;
            zona->tipo = z.travelling;
            zona->giro = z.giro;
            zona->inclinacion = z.inclinacion;
            zona->zoom = z.zoom;
            zona->posicion[0] = z.posicion.x;
            zona->posicion[1] = z.posicion.y;
            zona->posicion[2] = z.posicion.z;
        }
        return true;
    }
    return false;
}

namespace {

Cable* CableEn(int32_t i)
{
    if (!g_Mundo || i < 0) return nullptr;
    int32_t n = 0;
    for (NodoAnillo* nodo = g_Mundo->ObjetosEscena().GetCables().GetPrimero();
         nodo != g_Mundo->ObjetosEscena().GetCables().GetCabeza(); nodo = nodo->siguiente)
        if (n++ == i) return CLista<Cable*>::Valor(nodo);
    return nullptr;
}

}  // namespace

int32_t EntornoVisorMundo::GetNumCables() { return g_Mundo ? g_Mundo->ObjetosEscena().GetCables().GetCuenta() : 0; }

bool EntornoVisorMundo::GetCable(int32_t i, CableVisor& salida)
{
    const Cable* c = CableEn(i);
    if (!c) return false;
    salida = CableVisor{};
    salida.escenario = c->escenario;
    salida.pintadoDinamico = c->pintadoDinamico != 0;
    for (const NodoCable& n : c->nodos) salida.nodos.push_back({n.x, n.y, n.z, n.altura});
    for (Bicho* b : c->GetBichos()) {
        if (!b) continue;
        ColgadoCableVisor colgado;
        colgado.x = b->GetPosicion().x;
        colgado.y = b->GetPosicion().y;
        colgado.z = b->GetPosicion().z;
        if (VolumenColision* v = b->GetVolumenColision()) {
            colgado.cilindro = v->GetTipo() == VOLUMEN_CILINDRO;
            colgado.radio = v->GetRadio();
            colgado.altura = v->GetAltura();
        }
        salida.colgados.push_back(colgado);
    }
    return true;
}

const MundoMovimientoCamara* EntornoVisorMundo::GetZonasCamara() { return g_Mundo ? &zonas : nullptr; }

bool EntornoVisorMundo::IsGrabandoOReproduciendo()
{
    return GestorVisores::Entorno != nullptr ? GestorVisores::Entorno->IsGrabandoOReproduciendo() : IsReproduciendo();
}

std::unique_ptr<CaraMiraVisor> EntornoVisorMundo::CreaMira()
{
    auto mira = std::make_unique<MirillaVisor>(this);
    mira->Inicializa();
    return mira;
}
