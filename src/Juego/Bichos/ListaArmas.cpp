#include "Juego/Bichos/ListaArmas.h"

#include <strings.h>

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"
#include "data/TablaTextos.h"

namespace {

ServiciosArmas g_serviciosNulos;
ServiciosArmas* g_servicios = nullptr;

struct DatosTipoArma {
    uint32_t prioridad;
    uint8_t lineaDeTiro;
    const char* clase;
};
constexpr DatosTipoArma TIPOS_ARMA[NUM_TIPOS_ARMA] = {
    {0, 0, nullptr},
    {30, 0, "DisparoZ"},
    {10, 0, "DisparoPistola"},
    {10, 0, "DisparoPistola"},
    {10, 0, "DisparoPistola"},
    {40, 1, "DisparoRifleFranco"},
    {10, 0, "DisparoPistola"},
    {20, 0, "DisparoFusil"},
    {40, 1, "DisparoRifleFranco"},
    {20, 0, "DisparoFusil"},
    {30, 0, "DisparoBazooka"},
    {5, 0, "DisparoArpon"},
    {5, 0, "DisparoArpon"},
    {30, 1, "DisparoGranadaGranadero"},
    {30, 1, "DisparoGranadaGranadero"},
    {0, 0, "DisparoPistola"},
    {0, 0, "DisparoFusil"},
    {0, 0, nullptr},
    {0, 0, "DisparoRifleFranco"},
    {0, 0, "DisparoArpon"},
    {0, 0, "DisparoBazooka"},
    {0, 0, "DisparoGranadaGranadero"},
};

// Words of a magazine's kind data.
constexpr int32_t W_BALAS_CARGADOR = 0;
constexpr int32_t W_TIPO_CARGADOR = 2;

bool IsObjetoArma(int32_t tipo)
{
    switch (tipo) {
    case OBJ_PISTOLA:
    case OBJ_RIFLE:
    case OBJ_RIFLE_FRANCO:
    case OBJ_BAZOOKA:
    case OBJ_METRALLETA:
    case OBJ_ARPON:
    case OBJ_GRANADA_GRANADERO: return true;
    default: return false;
    }
}

bool UsaMunicion(int32_t tipoObjeto, const Bicho* dueno)
{
    return tipoObjeto == OBJ_RIFLE_FRANCO && dueno != nullptr && dueno->GetBandoActual() == BANDO_ALIADO;
}

// Whether the magazine feeds a weapon of that item kind.
bool Alimenta(const Bicho* cargador, int32_t tipoObjeto)
{
    const int32_t tipo = GetPalabraObjeto(cargador, W_TIPO_CARGADOR);
    return (tipoObjeto == OBJ_RIFLE_FRANCO && tipo == 2) || (tipoObjeto == OBJ_BAZOOKA && tipo == 7);
}

// The carried items of a bicho, set-aside ones included, oldest first.
template <class F>
void RecorrePortados(Bicho* dueno, F&& f)
{
    if (dueno == nullptr || dueno->GetObjetosPortados() == nullptr) return;
    CIteradorLista<EntradaObjetoPortado*> it;
    for (it.Inicia(&dueno->GetObjetosPortados()->GetLista(), true); !it.IsFinal(); it.Avanza()) {
        if (it.Actual() != nullptr && it.Actual()->objeto != nullptr) f(it.Actual()->objeto);
    }
}

// Deletes every record of a list whose generation differs from `generacion` (the records not seen
// by the last scan; one past the current generation deletes them all); whether any went.
template <class T>
bool PurgaAnteriores(CLista<T*>& lista, int32_t generacion)
{
    bool cambio = false;
    CIteradorLista<T*> it;
    it.Inicia(&lista, true);
    while (!it.IsFinal()) {
        T* r = it.Actual();
        if (r->generacion != generacion) {
            it.BorraActual();
            delete r;
            cambio = true;
        } else {
            it.Avanza();
        }
    }
    return cambio;
}

}  // namespace

namespace {
bool HayServicios() { return g_servicios != nullptr; }
const AltaGrupoCara ALTA_DISPAROS{"ServiciosArmas", "the shot objects of the weapon slots", "weapons' impacts",
                                  &HayServicios};
}  // namespace

void PonServiciosArmas(ServiciosArmas* servicios) { g_servicios = servicios; }
ServiciosArmas& GetServiciosArmas() { return g_servicios != nullptr ? *g_servicios : g_serviciosNulos; }

int32_t GetTipoArmaPorBando(int32_t tipoObjeto, int32_t bando)
{
    if (bando != BANDO_ALIADO && bando != BANDO_ALEMAN) return 0;
    const bool aliado = bando == BANDO_ALIADO;
    switch (tipoObjeto) {
    case OBJ_PISTOLA: return aliado ? 6 : 2;
    case OBJ_RIFLE: return aliado ? 9 : 7;
    case OBJ_RIFLE_FRANCO: return aliado ? 5 : 8;
    case OBJ_BAZOOKA: return aliado ? 10 : 0;
    case OBJ_METRALLETA: return 1;
    case OBJ_ARPON: return aliado ? 12 : 11;
    case OBJ_GRANADA_GRANADERO: return aliado ? 14 : 13;
    default: return 0;
    }
}

uint32_t GetPrioridadArma(int32_t tipoArma)
{
    return tipoArma >= 0 && tipoArma < NUM_TIPOS_ARMA ? TIPOS_ARMA[tipoArma].prioridad : 0;
}

bool IsArmaConLineaDeTiro(int32_t tipoArma)
{
    return tipoArma >= 0 && tipoArma < NUM_TIPOS_ARMA && TIPOS_ARMA[tipoArma].lineaDeTiro != 0;
}

// The kinds' names, as the data files write them.
constexpr const char* NOMBRES_TIPO_ARMA[NUM_TIPOS_ARMA] = {
    "",
    "ALEMAN_Z",
    "ALEMAN_PISTOLA",
    "COMANDO_PISTOLAS",
    "ALIADO_PISTOLA",
    "ALIADO_FUSIL",
    "ALIADOSCRIPT_PISTOLA",
    "ALEMAN_FUSIL",
    "ARMA_ALEMAN_RIFLEF",
    "ALIADOSCRIPT_FUSIL",
    "ALIADO_BAZOOKA",
    "ALEMAN_ARPON",
    "ALIADO_ARPON",
    "ALEMAN_GRANADA_GRANADERO",
    "ALIADO_GRANADA_GRANADERO",
    "CHUSMA_PISTOLA",
    "CHUSMA_FUSIL",
    "CHUSMA_METRALLETA",
    "CHUSMA_RIFLEFRANCO",
    "CHUSMA_ARPON",
    "CHUSMA_BAZOOKA",
    "CHUSMA_GRANADA_GRANADERO",
};

// The value of each kind (kind 0 answers as any kind outside the table).
constexpr int32_t VALORES_TIPO_ARMA[NUM_TIPOS_ARMA] = {-1, -1, 15, 15, 15, 20, 15, 20, 20, 20, 20,
                                                       20, 20, 20, 20, 5,  20, -1, 20, 20, 20, 20};

int32_t GetNumTiposArma() { return NUM_TIPOS_ARMA; }

const char* GetNombreTipoArma(int32_t tipoArma)
{
    return tipoArma >= 0 && tipoArma < NUM_TIPOS_ARMA ? NOMBRES_TIPO_ARMA[tipoArma] : nullptr;
}

int32_t GetTipoArmaPorNombre(const char* nombre)
{
    if (nombre == nullptr) return 0;
    for (int32_t i = 0; i < NUM_TIPOS_ARMA; ++i)
        if (strcasecmp(NOMBRES_TIPO_ARMA[i], nombre) == 0) return i;
    return 0;
}

int32_t GetValorTipoArma(int32_t tipoArma)
{
    return tipoArma >= 1 && tipoArma < NUM_TIPOS_ARMA ? VALORES_TIPO_ARMA[tipoArma] : -1;
}

const char* GetTextoTipoArma(int32_t tipoArma)
{
    // Several kinds share a text.
    static const char* const CLAVES[NUM_TIPOS_ARMA] = {"ANUL", "ARMZ", "APIS", "A2PI", "APIS", "AFUS", "APIS", "AFUS",
                                                       "ARIF", "AFUS", "ABAZ", "AARP", "AARP", "AGRA", "AGRA", "APIS",
                                                       "AFUS", "ARMZ", "ARIF", "AARP", "ABAZ", "AGRA"};
    if (tipoArma < 0 || tipoArma >= NUM_TIPOS_ARMA || !g_TablaTextos) return "";
    return g_TablaTextos->GetTextoNombre(CLAVES[tipoArma]);
}

const char* GetClaseDisparo(int32_t tipoArma)
{
    return tipoArma >= 0 && tipoArma < NUM_TIPOS_ARMA ? TIPOS_ARMA[tipoArma].clase : nullptr;
}

// ---- ArmaEnMano ----

int32_t ArmaEnMano::Inicializa()
{
    Libera();
    return 0;
}

void ArmaEnMano::DestruyeDisparo()
{
    if (disparo == nullptr) return;
    ServiciosArmas& s = GetServiciosArmas();
    s.LiberaDisparo(disparo);
    s.DestruyeDisparo(disparo);
    disparo = nullptr;
}

int32_t ArmaEnMano::SetTipoArma(int32_t tipo, Bicho* nuevoDueno)
{
    DestruyeDisparo();
    ServiciosArmas& s = GetServiciosArmas();
    if (const char* clase = GetClaseDisparo(tipo); clase != nullptr) disparo = s.CreaDisparo(clase);
    if (disparo != nullptr && s.IniciaDisparo(disparo, nuevoDueno) != 0) DestruyeDisparo();
    return disparo == nullptr ? 1 : 0;
}

void ArmaEnMano::Rellena(int32_t tipo, Bicho* nuevoDueno)
{
    configurado = 1;
    dueno = nuevoDueno;
    tipoObjeto = tipo;
    tipoArma = GetTipoArmaPorBando(tipo, nuevoDueno != nullptr ? nuevoDueno->GetBandoActual() : -1);
    usaMunicion = UsaMunicion(tipo, nuevoDueno) ? 1 : 0;
    prioridad = GetPrioridadArma(tipoArma);
    lineaDeTiro = IsArmaConLineaDeTiro(tipoArma) ? 1 : 0;
}

int32_t ArmaEnMano::ConfiguraConObjeto(Bicho* item, Bicho* nuevoDueno)
{
    if (item == nullptr) return 1;
    Rellena(item->GetTipoCompor(), nuevoDueno);
    objeto = item;
    return SetTipoArma(tipoArma, nuevoDueno);
}

int32_t ArmaEnMano::ConfiguraConTipo(int32_t tipo, Bicho* nuevoDueno)
{
    Rellena(tipo, nuevoDueno);
    objeto = nullptr;
    return SetTipoArma(tipoArma, nuevoDueno);
}

void ArmaEnMano::Libera()
{
    DestruyeDisparo();
    configurado = 0;
    generacion = 0;
    dueno = objeto = nullptr;
    tipoObjeto = tipoArma = 0;
    usaMunicion = lineaDeTiro = 0;
    prioridad = 0;
}

int32_t ArmaEnMano::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    uint32_t presente = disparo != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (presente == 0) return 0;
    if (direccion == CARGA) {
        // Every kind reloads as itself; a kind without a shot class cannot hold a saved one.
        DestruyeDisparo();
        const char* clase = GetClaseDisparo(tipoArma);
        if (clase == nullptr) return 1;
        disparo = GetServiciosArmas().CreaDisparo(clase);
        if (disparo == nullptr) return 1;
    }
    return GetServiciosArmas().SerializaDisparo(disparo, direccion, flujo) != 0 ? 1 : 0;
}

// ---- RegistroMunicion ----

int32_t RegistroMunicion::GetBalas() const
{
    return cargador != nullptr ? GetPalabraObjeto(cargador, W_BALAS_CARGADOR) : 0;
}

void RegistroMunicion::Gasta()
{
    if (cargador == nullptr) return;
    const int32_t balas = GetBalas() - 1;
    SetPalabraObjeto(cargador, W_BALAS_CARGADOR, balas);
    if (balas > 0) return;
    // The spent magazine leaves its carrier where the carrier stands; it is hidden and deleted.
    if (Bicho* portador = cargador->GetPortador())
        portador->SacaObjetoDeGrupo(cargador, portador->GetPosicion().x, portador->GetPosicion().y,
                                    portador->GetPosicion().z, portador->GetPoligono(), portador->GetEscenario());
    cargador->SetVisible(0);
    BorraBichoMundo(cargador);
}

// ---- ListaArmas ----

ListaArmas::ListaArmas() { entradas.reserve(8); }

void ListaArmas::BorraTodo()
{
    PurgaAnteriores(armas, generacion + 1);
    PurgaAnteriores(municiones, generacion + 1);
    entradas.clear();
}

int32_t ListaArmas::SetDueno(Bicho* nuevoDueno)
{
    dueno = nuevoDueno;
    configurado = 1;
    BorraTodo();
    return Actualiza(true) ? 1 : 0;
}

void ListaArmas::QuitaDueno()
{
    BorraTodo();
    dueno = nullptr;
    configurado = 0;
}

void ListaArmas::Libera()
{
    QuitaDueno();
    entradas.shrink_to_fit();
    armaPropia.Libera();
}

ArmaEnMano* ListaArmas::BuscaArma(const Bicho* item) const
{
    CIteradorLista<ArmaEnMano*> it;
    for (it.Inicia(const_cast<CLista<ArmaEnMano*>*>(&armas), true); !it.IsFinal(); it.Avanza()) {
        if (it.Actual()->objeto == item) return it.Actual();
    }
    return nullptr;
}

RegistroMunicion* ListaArmas::BuscaMunicion(const Bicho* cargador) const
{
    CIteradorLista<RegistroMunicion*> it;
    for (it.Inicia(const_cast<CLista<RegistroMunicion*>*>(&municiones), true); !it.IsFinal(); it.Avanza()) {
        if (it.Actual()->cargador == cargador) return it.Actual();
    }
    return nullptr;
}

bool ListaArmas::EscaneaArmas(bool& cambio)
{
    bool fallo = false;
    RecorrePortados(dueno, [&](Bicho* item) {
        if (!IsObjetoArma(item->GetTipoCompor())) return;
        if (ArmaEnMano* a = BuscaArma(item)) {
            a->generacion = generacion;
            return;
        }
        auto* a = new (std::nothrow) ArmaEnMano;
        if (a == nullptr) {
            fallo = true;
            return;
        }
        if (a->ConfiguraConObjeto(item, dueno) != 0) {
            delete a;
            return;
        }
        a->generacion = generacion;
        if (!armas.Anade(a)) {
            delete a;
            fallo = true;
            return;
        }
        cambio = true;
    });
    if (PurgaAnteriores(armas, generacion)) cambio = true;
    return fallo;
}

bool ListaArmas::EscaneaMuniciones(bool& cambio)
{
    bool fallo = false;
    RecorrePortados(dueno, [&](Bicho* item) {
        if (item->GetTipoCompor() != OBJ_CARGADOR || GetPalabraObjeto(item, W_BALAS_CARGADOR) == 0) return;
        if (RegistroMunicion* r = BuscaMunicion(item)) {
            r->generacion = generacion;
            return;
        }
        auto* r = new (std::nothrow) RegistroMunicion{1, generacion, dueno, item};
        if (r == nullptr || !municiones.Anade(r)) {
            delete r;
            fallo = true;
            return;
        }
        cambio = true;
    });
    if (PurgaAnteriores(municiones, generacion)) cambio = true;
    return fallo;
}

void ListaArmas::Reconstruye()
{
    entradas.clear();
    CIteradorLista<ArmaEnMano*> it;
    for (it.Inicia(&armas, true); !it.IsFinal(); it.Avanza()) {
        ArmaEnMano* a = it.Actual();
        RegistroMunicion* municion = nullptr;
        if (a->usaMunicion != 0) {
            CIteradorLista<RegistroMunicion*> m;
            for (m.Inicia(&municiones, true); !m.IsFinal() && municion == nullptr; m.Avanza()) {
                RegistroMunicion* r = m.Actual();
                if (Alimenta(r->cargador, a->tipoObjeto) && r->GetBalas() > 0) municion = r;
            }
        }
        entradas.push_back({a, municion});
    }
    if (armaPropia.tipoArma != 0) entradas.push_back({&armaPropia, nullptr});
}

bool ListaArmas::Actualiza(bool forzado)
{
    if (!forzado && ticksVistos == ticks) return false;
    ++generacion;
    bool cambio = false;
    const bool falloArmas = EscaneaArmas(cambio);
    const bool falloMuniciones = EscaneaMuniciones(cambio);
    if (forzado || cambio) Reconstruye();
    ticksVistos = ticks;
    return falloArmas || falloMuniciones;
}

void ListaArmas::AnadeArmaPropia(int32_t tipo, Bicho* nuevoDueno)
{
    armaPropia.ConfiguraConTipo(tipo, nuevoDueno);
    Actualiza(true);
}

bool ListaArmas::BuscaTipo(int32_t tipoArma, EntradaArma& salida) const
{
    for (const EntradaArma& e : entradas) {
        if (e.arma != nullptr && e.arma->tipoArma == tipoArma) {
            salida = e;
            return true;
        }
    }
    return false;
}

bool ListaArmas::IsUsable(const EntradaArma& e)
{
    if (e.arma == nullptr) return false;
    return e.arma->usaMunicion == 0 || (e.municion != nullptr && e.municion->GetBalas() > 0);
}

bool ListaArmas::EligeMejor(EntradaArma& salida) const
{
    salida = {};
    if (entradas.empty()) return false;
    auto valor = [](const EntradaArma& e) { return e.arma->usaMunicion != 0 && !IsUsable(e) ? 0u : e.arma->prioridad; };
    const EntradaArma* mejor = &entradas[0];
    for (const EntradaArma& e : entradas) {
        if (valor(e) > valor(*mejor)) mejor = &e;
    }
    if (!IsUsable(*mejor)) return false;
    salida = *mejor;
    return true;
}

bool ListaArmas::ContieneEntrada(const EntradaArma& entrada) const
{
    const Bicho* cargador = entrada.municion != nullptr ? entrada.municion->cargador : nullptr;
    for (const EntradaArma& e : entradas) {
        const Bicho* otro = e.municion != nullptr ? e.municion->cargador : nullptr;
        if (e.arma == entrada.arma && otro == cargador) return true;
    }
    return false;
}

bool ListaArmas::BuscaEntrada(Bicho* duenoArma, Bicho* item, Bicho* cargador, Bicho* duenoCargador, EntradaArma& salida)
{
    ArmaEnMano* arma = item == nullptr ? &armaPropia : BuscaArma(item);
    if (arma == nullptr || arma->configurado == 0 || (item != nullptr && arma->dueno != duenoArma)) return false;
    RegistroMunicion* municion = cargador != nullptr ? BuscaMunicion(cargador) : nullptr;
    if (municion != nullptr && municion->dueno != duenoCargador) municion = nullptr;
    salida = {arma, municion};
    return true;
}

int32_t ListaArmas::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion != CARGA) Actualiza(false);
    int32_t cuenta = static_cast<int32_t>(entradas.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0 || cuenta < 0) return 1;
    if (direccion != CARGA) {
        for (EntradaArma& e : entradas) {
            Bicho* b[4] = {e.arma->dueno, e.arma->objeto, e.municion != nullptr ? e.municion->cargador : nullptr,
                           e.municion != nullptr ? e.municion->dueno : nullptr};
            for (Bicho*& r : b) {
                if (GrabaCargaBicho(GRABA, &r, flujo) != 0) return 1;
            }
        }
        return 0;
    }
    entradas.clear();
    for (int32_t i = 0; i < cuenta; ++i) {
        Bicho* b[4] = {};
        for (Bicho*& r : b) {
            if (GrabaCargaBicho(CARGA, &r, flujo) != 0) return 1;
        }
        // An entry whose slot is not held here is dropped.
        EntradaArma e;
        if (BuscaEntrada(b[0], b[1], b[2], b[3], e)) entradas.push_back(e);
    }
    return 0;
}
