#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/ListaEscondidos.h"

#include <cmath>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "base/AngulosBinarios.h"

namespace {

ServiciosEscondites s_esconditesMision;
ServiciosEscondites* s_escondites = nullptr;

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr float ACERCAMIENTO_CENTRO = 0.001f;

// The damage a hidden bicho's share comes from, by the impact's class.
int32_t DanoPorClase(const DescImpacto& d)
{
    switch (d.clase) {
    case 0: return d.dano;
    case 1: return 100;
    case 2:
    case 3: return 200;
    default: return 0;
    }
}

}  // namespace

bool ServiciosEscondites::PantallaAMundo(const float pantalla[2], Vector3D& mundo)
{
    const ConsultasMision* mision = GetConsultasMision();
    const ConsultasVisor* visor = mision != nullptr ? mision->GetVisorPrincipal() : nullptr;
    if (visor == nullptr) return false;
    float escala[4];
    visor->GetEscalaPantalla(escala);
    const float plano[2] = {pantalla[0] * escala[3] + escala[0], pantalla[1] * escala[3] + escala[1]};
    float punto[3];
    visor->GetTransformacion().Desproyecta(punto, plano, 0.0f);
    mundo = {punto[0], punto[1], punto[2]};
    return true;
}

void PonServiciosEscondites(ServiciosEscondites* servicios) { s_escondites = servicios; }
ServiciosEscondites& GetServiciosEscondites() { return s_escondites != nullptr ? *s_escondites : s_esconditesMision; }

int32_t ListaEscondidos::Inicializa(Bicho* nuevoDueno)
{
    configurado = 1;
    dueno = nuevoDueno;
    return 0;
}

void ListaEscondidos::Libera()
{
    if (configurado != 0) {
        lista.VaciaLiberando();
        configurado = 0;
    }
    lista.Vacia();
}

void ListaEscondidos::Vacia() { lista.VaciaLiberando(); }

EntradaEscondido* ListaEscondidos::BuscaEntrada(const Bicho* bicho)
{
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        EntradaEscondido* e = CLista<EntradaEscondido*>::Valor(n);
        if (e->bicho == bicho) return e;
    }
    return nullptr;
}

int32_t ListaEscondidos::Esconde(Bicho* bicho)
{
    if (bicho == nullptr || BuscaEntrada(bicho) != nullptr || lista.GetIteradores() != 0) return 1;
    auto* entrada = new EntradaEscondido{bicho, bicho->GetBitsListas()};
    if (!lista.Anade(entrada)) {
        delete entrada;
        return 1;
    }
    QuitaBichoListasMundo(bicho, LISTAS_ESCONDIDO);
    bicho->SetVisible(0);
    bicho->SetEscondite(dueno);
    return 0;
}

int32_t ListaEscondidos::SacaConFlag(Bicho* bicho, const PosMundo& salida, uint32_t angulo)
{
    EntradaEscondido* entrada = BuscaEntrada(bicho);
    if (entrada == nullptr) return 1;
    const uint16_t listas = entrada->listas;
    lista.QuitaNodo(lista.BuscaValor(entrada));
    delete entrada;
    bicho->SetEscondite(nullptr);
    bicho->SetAngulo(angulo);
    bicho->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    bicho->SetPosicionEnEscena(GetIndiceEscenarioPoligono(salida.poligono), {salida.x, salida.y, salida.z},
                               salida.poligono);
    bicho->SetVisible(1);
    AnadeBichoListasMundoEnCurso(bicho, listas);
    return 0;
}

int32_t ListaEscondidos::Saca(Bicho* bicho, const PosMundo& salida, uint32_t angulo)
{
    return SacaConFlag(bicho, salida, angulo);
}

int32_t ListaEscondidos::SacaForzado(Bicho* bicho, const PosMundo& salida, uint32_t angulo)
{
    return SacaConFlag(bicho, salida, angulo);
}

bool ListaEscondidos::CalculaPuntoSalida(PosMundo& salida, uint32_t& angulo, const Bicho* escondite, const Bicho* bicho,
                                         const float pantalla[2])
{
    if (escondite == nullptr || escondite->GetPoligono() == nullptr) return false;
    if (escondite->GetEscenario() != GetServiciosConsultasBicho().GetEscenaVisor()) return false;
    Vector3D mundo;
    if (!GetServiciosEscondites().PantallaAMundo(pantalla, mundo)) return false;
    const PoligonoMapa& suelo = *escondite->GetPoligono();
    const Punto2D centro{suelo.centro.x, suelo.centro.y};
    const Punto2D direccion{mundo.x - centro.x, mundo.y - centro.y};
    TramoPoligono* tramo = nullptr;
    const float t = suelo.CruceRecta(centro, direccion, &tramo);
    if (tramo == nullptr || t < 0.0f) return false;
    PoligonoMapa* destino = tramo->vecino;
    if (!IsPoligonoValidoParaBicho(destino, bicho, 0, 0)) return false;
    float x = centro.x + t * direccion.x;
    float y = centro.y + t * direccion.y;
    float z = tramo->zOrigen == tramo->zDestino ? tramo->zOrigen : destino->GetAlturaEn(x, y);
    if (!destino->ContienePunto(x, y)) {
        x += (destino->centro.x - x) * ACERCAMIENTO_CENTRO;
        y += (destino->centro.y - y) * ACERCAMIENTO_CENTRO;
        z += (destino->centro.z - z) * ACERCAMIENTO_CENTRO;
    }
    salida = {x, y, z, destino};
    angulo = static_cast<uint32_t>(AnguloDeVector(direccion.x, direccion.y));
    return true;
}

void ListaEscondidos::RepartirImpacto(const ImpactoBicho& impacto)
{
    if (impacto.descriptor == nullptr) return;
    std::vector<Bicho*> vivos;
    vivos.reserve(10);
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
        Bicho* b = CLista<EntradaEscondido*>::Valor(n)->bicho;
        if (b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO)) vivos.push_back(b);
    }
    if (vivos.empty()) return;
    const int32_t parte = DanoPorClase(*impacto.descriptor) / static_cast<int32_t>(vivos.size());
    for (Bicho* b : vivos) {
        DescImpacto d;
        d.Inicializa(PLANTILLA_IMPACTO_ESCONDIDO);
        d.SetValor(parte);
        ImpactoBicho copia = impacto;
        copia.descriptor = &d;
        b->RecibeEvento(EVENTO_IMPACTO_ESCONDIDO, &copia);
    }
}
