// The world's scenery effect objects (read from the mission, made by the game, stepped every tick
// and deleted once finished) and the smoke canister a character puts down.
#include <new>

#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "data/NodoDatos.h"

void InformaCargaMundo(const char* formato, ...);

namespace {

// The longest kind name an entry of "CHUMINADAS" may give.
constexpr int32_t TAM_NOMBRE_TIPO_EFECTO = 60;
// The smoke canister: its token prefix, its drawing flag (no highlight graphics) and its world
// object.
constexpr const char* PREFIJO_BOTE_HUMO = "BOTE_DE_HUMO";
constexpr uint32_t PINTADO_SIN_RESALTADO = 0x4000;
constexpr float RADIO_OBJETO_BOTE = 5.0f;
constexpr float ALTURA_OBJETO_BOTE = 5.0f;
constexpr const char* ANIMACION_BOTE = "BOMBAHUMO.AN2";
constexpr int32_t OPCIONES_OBJETO_BOTE = 1;

// One entry of "CHUMINADAS": 0 when its object was made and read.
int32_t LeeChuminada(Mundo& mundo, const NodoDatos* entrada)
{
    char tipo[TAM_NOMBRE_TIPO_EFECTO + 1] = {};
    if (const NodoDatos* n = entrada ? entrada->GetHijoIndice(0) : nullptr) n->ValorCadena(tipo, sizeof tipo);
    ObjetoEfecto* objeto = CreaObjetoEfecto(tipo);
    if (!objeto) {
        InformaCargaMundo("World: CHUMINADAS names an unknown kind \"%s\"\n", tipo);
        return 1;
    }
    if (objeto->Lee(entrada->GetHijoIndice(1)) != 0) {
        InformaCargaMundo("World: an entry \"%s\" of CHUMINADAS cannot be read\n", tipo);
        delete objeto;
        return 1;
    }
    mundo.AnadeObjetoEfecto(objeto);
    return 0;
}

}  // namespace

bool Mundo::LeeChuminadas(const NodoDatos* nodo)
{
    if (!nodo) return true;
    int32_t resultado = 0;
    for (int32_t i = 0; i < nodo->GetNumHijos() && resultado == 0; ++i)
        resultado = LeeChuminada(*this, nodo->GetHijoIndice(i));
    return resultado == 0;
}

bool Mundo::CreaHumo(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion, int32_t oscuro,
                     int32_t duracion, const Vector3D* velocidad)
{
    ObjetoEfecto* humo = CreaObjetoEfecto("HUMO");
    if (!humo) return false;
    const int32_t resultado = humo->Inicia(escenario, posicion, bocanadas, dispersion, oscuro, duracion, velocidad);
    if (resultado != 0) {
        delete humo;
        return false;
    }
    AnadeObjetoEfecto(humo);
    return true;
}

bool Mundo::AnadeObjetoEfecto(ObjetoEfecto* objeto)
{
    if (!objeto) return false;
    if (efectos.GetObjetosEfecto().AnadePropio(objeto)) return true;
    // Nobody would hold it.
    delete objeto;
    return false;
}

ObjetoEfecto* Mundo::BuscaObjetoEfecto(int32_t clave)
{
    for (NodoAnillo* n = efectos.GetObjetosEfecto().GetPrimero(); n != efectos.GetObjetosEfecto().GetCabeza();
         n = n->siguiente)
        if (ObjetoEfecto* o = CLista<ObjetoEfecto*>::Valor(n); o && o->GetId() == clave) return o;
    return nullptr;
}

void Mundo::ActualizaObjetosEfecto()
{
    CIteradorLista<ObjetoEfecto*> it;
    it.Inicia(&efectos.GetObjetosEfecto(), true);
    while (!it.IsFinal()) {
        ObjetoEfecto* o = it.Actual();
        if (o) o->Actualiza();
        if (o && o->IsTerminado()) {
            it.BorraActual();
            delete o;
        } else {
            it.Avanza();
        }
    }
    it.Termina();
}

Bicho* Mundo::CreaBoteHumo(const Vector3D& posicion, PoligonoMapa* poligono, uint32_t angulo)
{
    auto* bicho = new (std::nothrow) Bicho;
    if (!bicho) return nullptr;
    char token[TAM_NOMBRE_TOKEN] = {};
    if (gestores.GetGeneradorTokens()) gestores.GetGeneradorTokens()->GeneraNombre(token, PREFIJO_BOTE_HUMO);
    if (bicho->Crea(token, "NEUTRAL", nullptr, nullptr) != 0) {
        delete bicho;
        return nullptr;
    }
    bicho->SetEscenario(GetEscenarioDePoligono(poligono));
    bicho->PonPosicion(posicion);
    bicho->SetPoligono(poligono);
    bicho->SetAngulo(angulo);
    bicho->PonEstado(PALABRA_DIBUJO, PINTADO_SIN_RESALTADO);

    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    Compor* compor = s.CreaComporBoteHumo();
    if (!compor) return bicho;
    if (s.InicializaComporBoteHumo(compor) != 0) {
        s.DestruyeCompor(compor);
        return bicho;
    }
    bicho->SetCompor(compor);
    if (ObjetoMundo* objeto = s.GetObjetoMundoBoteHumo(compor);
        objeto && objeto->Crea(bicho->GetEscenario(), RADIO_OBJETO_BOTE, ALTURA_OBJETO_BOTE, ANIMACION_BOTE,
                               OPCIONES_OBJETO_BOTE) != 1) {
        objeto->SetPosicion(bicho->GetPosicion(), -1);
        objeto->SetAngulo(int32_t(angulo));
    }
    bicho->PreparaEnMundo();
    if (!(bicho->GetMarcasMundo() & MARCA_EN_MUNDO)) AnadeBicho(bicho);
    AnadeBichoListas(bicho, LISTA_EJEC);
    ParametrosBoteHumo parametros{angulo, posicion.x, posicion.y, posicion.z, poligono};
    bicho->RecibeEvento(EVENTO_BOTE_HUMO, &parametros);
    return bicho;
}
