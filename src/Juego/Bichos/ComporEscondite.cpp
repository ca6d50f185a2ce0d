#include "Juego/Bichos/ComporEscondite.h"

#include <algorithm>
#include <cmath>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "base/AngulosBinarios.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The owner's words these bits live in: the two object masks and the second perception word.
constexpr PalabraEstadoBicho PALABRA_MASCARA_A = PALABRA_COMPOR_1;
constexpr PalabraEstadoBicho PALABRA_MASCARA_B = PALABRA_COMPOR_2;
constexpr PalabraEstadoBicho PALABRA_PERCEPCION_B = PALABRA_COMPOR_8;
// The owner's graphic mode while it is a hiding place, and the hidden characters' animation
// requests of levels 3 and 4.
constexpr int32_t MODO_GRAFICO_ESCONDITE = 8;
constexpr int32_t ANIMACION_CAPA3_ESCONDIDO = 0;
constexpr int32_t ANIMACION_CAPA4_AGACHADO = 5;
constexpr int32_t ANIMACION_CAPA4_DE_PIE = 1;
// The directions a free spot is tried in: one every 10 degrees, a full turn.
constexpr int32_t DIRECCIONES_SALIDA = 36;
// The smallest saved size of an entering record (a reference and its ticks) and of a hidden one
// (a reference and its list bits): a count that could not fit in the bytes left is refused.
constexpr uint64_t BYTES_MINIMOS_ENTRANTE = 1 + sizeof(int32_t);
constexpr uint64_t BYTES_MINIMOS_ESCONDIDO = 1 + sizeof(uint16_t);

// The offset, from the requested angle, of the k-th direction tried: 0, +10, +20, -10, +30, -20...
int32_t DesvioSalida(int32_t k)
{
    if (k == 0) return 0;
    if (k == 1) return 1;
    return k % 2 == 0 ? k / 2 + 1 : -((k - 1) / 2);
}

bool IsVivo(const Bicho* b)
{
    return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, ComporLugarEscondite::ESTADO_MUERTO);
}

bool CuentaCabe(int32_t cuenta, uint64_t bytesPorEntrada, const FlujoGrabaCarga* flujo)
{
    return cuenta >= 0 && static_cast<uint64_t>(cuenta) <= flujo->GetRestantes() / bytesPorEntrada;
}

}  // namespace

ComporLugarEscondite::~ComporLugarEscondite()
{
    VaciaEntrantes();
    escondidos.Libera();
}

uint8_t ComporLugarEscondite::Libera()
{
    if (inicializado != 0) VaciaEntrantes();
    return Compor::Libera();
}

int32_t ComporLugarEscondite::Inicializa(const NodoDatos* nodo)
{
    if (Compor::Inicializa(nodo) != 0) return 1;
    datos = DatosEscondite{};
    if (nodo != nullptr) {
        datos.cuadricula = nodo->GetBool("CUADRICULA", false) ? 1 : 0;
        datos.soloCanijos = nodo->GetBool("SOLO_CANIJOS", false) ? 1 : 0;
        datos.agacharse = nodo->GetBool("AGACHARSE", false) ? 1 : 0;
        datos.capacidad = nodo->GetInt("CUANTOS_CABEN", 1);
    }
    datos.ocupantes = 0;
    activo = 0;
    return 0;
}

int32_t ComporLugarEscondite::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    PublicaTipo();
    dueno->PonEstado(PALABRA_MASCARA_B, GetMascaraB());
    dueno->PonEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_ESCONDITE);
    if (datos.cuadricula != 0) dueno->PonEstado(PALABRA_MASCARA_A, MASCARA_A_CUADRICULA);
    escondidos.Inicializa(dueno);
    if (!IsFosa() && dueno->GetAnimador() != nullptr) dueno->SetModoModelo3D(MODO_GRAFICO_ESCONDITE);
    return 0;
}

void ComporLugarEscondite::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->QuitaEstado(PALABRA_PERCEPCION_B, PERCEPCION_B_ESCONDITE);
        if (!IsFosa()) {
            dueno->QuitaEstado(PALABRA_MASCARA_B, MASCARA_B_ESCONDITE);
            dueno->SetTipoCompor(0, nullptr);
        }
    }
    Compor::QuitaDueno();
}

void ComporLugarEscondite::PublicaTipo()
{
    if (dueno != nullptr) dueno->SetTipoCompor(GetCodigoTipo(), &datos);
}

void ComporLugarEscondite::PostActualiza()
{
    if (dueno != nullptr) dueno->ActualizaZonaSeleccion();
}

// ---- Hiding and bringing out -----------------------------------------------------------------------

void ComporLugarEscondite::EntraEnListas()
{
    if (dueno == nullptr) return;
    if (IsFosa()) {
        AnadeBichoListasMundoEnCurso(dueno, LISTA_VISI | LISTA_EJEC);
    } else {
        const uint16_t faltan = static_cast<uint16_t>((LISTA_VISI | LISTA_EJEC) & ~dueno->GetBitsListas());
        if (faltan != 0) AnadeBichoListasMundoEnCurso(dueno, faltan);
    }
    activo = 1;
}

void ComporLugarEscondite::SaleDeListas()
{
    if (dueno != nullptr) QuitaBichoListasMundo(dueno, LISTA_VISI | LISTA_EJEC);
    activo = 0;
}

void ComporLugarEscondite::Esconde(Bicho* bicho)
{
    if (bicho == nullptr || datos.ocupantes >= datos.capacidad) return;
    if (datos.soloCanijos != 0 && !bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_CANIJO)) return;
    if (escondidos.Esconde(bicho) != 0) return;
    ++datos.ocupantes;
    bicho->PonAnimacionCapa3(ANIMACION_CAPA3_ESCONDIDO);
    if (!IsFosa())
        bicho->PonAnimacionCapa4(bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO) ? ANIMACION_CAPA4_AGACHADO
                                                                                   : ANIMACION_CAPA4_DE_PIE);
    EntraEnListas();
    entrantes.push_back({bicho, TICKS_ENTRADA});
}

void ComporLugarEscondite::Saca(Bicho* bicho, const PosMundo& salida, uint32_t angulo)
{
    if (escondidos.Saca(bicho, salida, angulo) != 0) return;
    --datos.ocupantes;
    entrantes.erase(
        std::remove_if(entrantes.begin(), entrantes.end(), [bicho](const Entrante& e) { return e.bicho == bicho; }),
        entrantes.end());
    if (!IsFosa() && dueno != nullptr && (dueno->GetBitsListas() & LISTA_VISI) != 0 && entrantes.empty())
        SaleDeListas();
}

void ComporLugarEscondite::SacaHaciaPunto(const PeticionEscondite& peticion)
{
    Bicho* bicho = peticion.bicho;
    if (bicho == nullptr) return;
    PosMundo salida;
    uint32_t angulo = 0;
    const float punto[2] = {peticion.posicion.x, peticion.posicion.y};
    if (IsFosa() || !ListaEscondidos::CalculaPuntoSalida(salida, angulo, dueno, bicho, punto)) {
        const Vector3D& p = bicho->GetPosicion();
        salida = {p.x, p.y, p.z, bicho->GetPoligono()};
        angulo = bicho->GetAngulo() - ANGULO_180;
    }
    Saca(bicho, salida, angulo);
}

bool ComporLugarEscondite::BuscaSitioLibre(uint32_t inicio, PosMundo& salida, uint32_t& angulo) const
{
    if (dueno == nullptr) return false;
    const Vector3D& origen = dueno->GetPosicion();
    VolumenColision* volumen = GetVolumenColisionBicho(dueno);
    for (int32_t k = 0; k < DIRECCIONES_SALIDA; ++k) {
        const uint32_t a = inicio + static_cast<uint32_t>(DesvioSalida(k)) * ANGULO_10;
        Vector3D extremo;
        if (volumen != nullptr) {
            int32_t anguloExtremo = 0;
            GetPuntoExtremoVolumen(*volumen, static_cast<int32_t>(a), &extremo, &anguloExtremo, HOLGURA_SALIDA);
        } else {
            // Without a volume the owner is a point: the spot lies just beside it.
            const float r = UnidadesARadianes(static_cast<int32_t>(a));
            extremo = {HOLGURA_SALIDA * std::cos(r), HOLGURA_SALIDA * std::sin(r), 0.0f};
        }
        const Vector3D punto{origen.x + extremo.x, origen.y + extremo.y, origen.z + extremo.z};
        PoligonoMapa* poligono = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), punto);
        if (poligono == nullptr || !IsPoligonoValidoParaBicho(poligono, dueno, 0, 0)) continue;
        salida = {punto.x, punto.y, poligono->GetAlturaEn(punto.x, punto.y), poligono};
        angulo = a;
        return true;
    }
    return false;
}

void ComporLugarEscondite::SacaEnSitioLibre(const PeticionEscondite& peticion)
{
    if (peticion.bicho == nullptr) return;
    PosMundo salida;
    uint32_t angulo = 0;
    // No floor anywhere around: the character stays hidden rather than searching for ever.
    if (!BuscaSitioLibre(peticion.angulo, salida, angulo)) return;
    Saca(peticion.bicho, salida, angulo);
}

void ComporLugarEscondite::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_IMPACTO_ESCONDIDO:
        if (parametro != nullptr) escondidos.RepartirImpacto(*static_cast<const ImpactoBicho*>(parametro));
        break;
    case EVENTO_ESCONDE: Esconde(static_cast<Bicho*>(parametro)); break;
    case EVENTO_SACA_HACIA_PUNTO:
        if (parametro != nullptr) SacaHaciaPunto(*static_cast<const PeticionEscondite*>(parametro));
        break;
    case EVENTO_SACA_CON_ANGULO:
        if (parametro != nullptr) SacaEnSitioLibre(*static_cast<const PeticionEscondite*>(parametro));
        break;
    case EVENTO_SACA_EN_POSICION:
        if (parametro != nullptr) {
            const auto* p = static_cast<const PeticionEscondite*>(parametro);
            if (p->bicho != nullptr) Saca(p->bicho, p->posicion, p->angulo);
        }
        break;
    default: break;
    }
}

// ---- The tick --------------------------------------------------------------------------------------

template <typename Condicion>
bool ComporLugarEscondite::IsAlgunEscondido(Condicion condicion) const
{
    auto& lista = const_cast<ListaEscondidos&>(escondidos).GetLista();
    for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente)
        if (condicion(CLista<EntradaEscondido*>::Valor(n)->bicho)) return true;
    return false;
}

bool ComporLugarEscondite::IsAlgunEscondidoVivo() const { return IsAlgunEscondido(IsVivo); }

bool ComporLugarEscondite::IsAcosado() const
{
    const ContadoresAcoso* c = dueno != nullptr ? dueno->GetContadoresAcoso() : nullptr;
    return c != nullptr && c->IsContadorC();
}

void ComporLugarEscondite::Actualiza()
{
    if (activo == 0) return;
    for (auto it = entrantes.begin(); it != entrantes.end();) {
        if (it->ticks == 0) {
            it = entrantes.erase(it);
        } else {
            --it->ticks;
            ++it;
        }
    }
    const bool sigue =
        IsFosa() ? !entrantes.empty() || IsAcosado() : IsAlgunEscondidoVivo() && (!entrantes.empty() || IsAcosado());
    if (!sigue) SaleDeListas();
}

bool ComporLugarEscondite::TieneOtroEscondido(const Bicho* bicho) const
{
    return IsAlgunEscondido([bicho](const Bicho* b) {
        return b != nullptr && b != bicho && !b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO | ESTADO_FUERA_DE_COMBATE);
    });
}

bool ComporLugarEscondite::TieneEscondidoDeBandoDistinto(int32_t bando) const
{
    return IsAlgunEscondido([bando](const Bicho* b) {
        return b != nullptr && b->GetBandoActual() != bando &&
               !b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO | ESTADO_FUERA_DE_COMBATE);
    });
}

namespace {

template <typename T>
bool ConEscondidoDeOtroBando(const Bicho* objeto, int32_t bando, int32_t tipo)
{
    if (objeto == nullptr || objeto->GetTipoCompor() != tipo) return false;
    const auto* lugar = dynamic_cast<const T*>(objeto->GetCompor());
    return lugar != nullptr && lugar->TieneEscondidoDeBandoDistinto(bando);
}

template <typename T>
bool OcupadoPorOtro(const Bicho* objeto, const Bicho* bicho, int32_t tipo)
{
    if (objeto == nullptr || objeto->GetTipoCompor() != tipo) return false;
    const auto* lugar = dynamic_cast<const T*>(objeto->GetCompor());
    return lugar != nullptr && lugar->TieneOtroEscondido(bicho);
}

}  // namespace

bool ComporEscondite::IsEsconditeOcupadoPorOtro(const Bicho* objeto, const Bicho* bicho)
{
    return OcupadoPorOtro<ComporEscondite>(objeto, bicho, TIPO_COMPOR_ESCONDITE);
}

bool ComporEsconditeFosa::IsFosaOcupadaPorOtro(const Bicho* objeto, const Bicho* bicho)
{
    return OcupadoPorOtro<ComporEsconditeFosa>(objeto, bicho, TIPO_COMPOR_ESCONDITE_FOSA);
}

bool ComporEscondite::TieneEscondidoDeOtroBando(const Bicho* objeto, int32_t bando)
{
    return ConEscondidoDeOtroBando<ComporEscondite>(objeto, bando, TIPO_COMPOR_ESCONDITE);
}

bool ComporEsconditeFosa::TieneEscondidoDeOtroBando(const Bicho* objeto, int32_t bando)
{
    return ConEscondidoDeOtroBando<ComporEsconditeFosa>(objeto, bando, TIPO_COMPOR_ESCONDITE_FOSA);
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t ComporLugarEscondite::SerializaEscondidos(int32_t d, FlujoGrabaCarga* f)
{
    bool configurado = escondidos.configurado != 0;
    if (GrabaCargaValor(d, &configurado, f) != 0) return 1;
    if (!configurado) {
        if (d == CARGA) escondidos.Libera();
        return 0;
    }
    Bicho* propio = escondidos.dueno;
    if (GrabaCargaBicho(d, &propio, f) != 0) return 1;
    auto& lista = escondidos.GetLista();
    int32_t cuenta = lista.GetCuenta();
    if (GrabaCargaValor(d, &cuenta, f) != 0) return 1;
    if (d == GRABA) {
        for (NodoAnillo* n = lista.GetPrimero(); n != lista.GetCabeza(); n = n->siguiente) {
            EntradaEscondido* e = CLista<EntradaEscondido*>::Valor(n);
            if (GrabaCargaBicho(d, &e->bicho, f) != 0 || GrabaCargaValor(d, &e->listas, f) != 0) return 1;
        }
        return 0;
    }
    if (propio == nullptr || propio != dueno || !CuentaCabe(cuenta, BYTES_MINIMOS_ESCONDIDO, f)) return 1;
    escondidos.Inicializa(propio);
    for (int32_t i = 0; i < cuenta; ++i) {
        Bicho* b = nullptr;
        uint16_t listas = 0;
        if (GrabaCargaBicho(d, &b, f) != 0 || GrabaCargaValor(d, &listas, f) != 0) return 1;
        // A hidden character the world does not hold, or one named twice, makes the save unusable.
        if (b == nullptr || escondidos.BuscaEntrada(b) != nullptr || (listas & ~LISTAS_TODAS) != 0) return 1;
        auto* entrada = new EntradaEscondido{b, listas};
        if (!lista.Anade(entrada)) {
            delete entrada;
            return 1;
        }
    }
    return 0;
}

int32_t ComporLugarEscondite::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    if (GrabaCargaValor(d, &datos.capacidad, f) != 0 || GrabaCargaValor(d, &datos.ocupantes, f) != 0 ||
        GrabaCargaValor(d, &datos.soloCanijos, f) != 0 || GrabaCargaValor(d, &datos.cuadricula, f) != 0 ||
        GrabaCargaValor(d, &datos.agacharse, f) != 0)
        return 1;
    int32_t cuenta = static_cast<int32_t>(entrantes.size());
    if (GrabaCargaValor(d, &cuenta, f) != 0) return 1;
    if (d == CARGA) {
        if (!CuentaCabe(cuenta, BYTES_MINIMOS_ENTRANTE, f)) return 1;
        entrantes.resize(static_cast<size_t>(cuenta));
    }
    for (Entrante& e : entrantes) {
        if (GrabaCargaBicho(d, &e.bicho, f) != 0 || GrabaCargaValor(d, &e.ticks, f) != 0) return 1;
        if (d == CARGA && (e.bicho == nullptr || e.ticks < 0 || e.ticks > TICKS_ENTRADA)) return 1;
    }
    if (SerializaEscondidos(d, f) != 0) return 1;
    if (GrabaCargaValor(d, &activo, f) != 0) return 1;
    if (d == GRABA) return 0;
    const int32_t ocultos = escondidos.GetLista().GetCuenta();
    return datos.capacidad < 0 || datos.ocupantes != ocultos || datos.soloCanijos > 1 || datos.cuadricula > 1 ||
                   datos.agacharse > 1 || activo < 0 || activo > 1
               ? 1
               : 0;
}

void ComporLugarEscondite::Vacia()
{
    VaciaEntrantes();
    escondidos.Libera();
    datos = DatosEscondite{};
    activo = 0;
}

int32_t ComporLugarEscondite::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Vacia();
    const bool ok =
        Compor::Serializa(direccion, flujo) == 0 && (inicializado == 0 || SerializaCampos(direccion, flujo) == 0);
    if (direccion == GRABA) return ok ? 0 : 1;
    if (!ok) {
        Vacia();
        Compor::Libera();
        return 1;
    }
    PublicaTipo();
    return 0;
}
