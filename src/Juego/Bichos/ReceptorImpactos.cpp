#include "Juego/Bichos/ReceptorImpactos.h"

#include <cmath>
#include <cstring>
#include <string>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "base/RegistroCaras.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/SegmentosVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

ServiciosHabitaculo g_cabinaNula;
ServiciosHabitaculo* g_cabina = nullptr;
bool HayCabina() { return g_cabina != nullptr; }
const AltaGrupoCara ALTA_CABINA{"ServiciosHabitaculo", "the cabin of a vehicle hit: its occupants and kind", "vehicles",
                                &HayCabina};

ServiciosHabitaculo& H() { return GetServiciosHabitaculo(); }

constexpr int32_t CODIGO_IMPACTO_MORTAL = 10;
constexpr int32_t CODIGO_EXPLOSION = 8;
constexpr int32_t CLASE_COLISION_VEHICULO = 2;
constexpr int32_t TIPO_CABINA_HERIDO = 17;

bool Muerto(const Bicho* b) { return b->IsEstado(PALABRA_ENTIDAD, 0x1 | 0x20); }

// An impact of that descriptor from the same source, without a position.
ImpactoBicho Reenvio(const ImpactoBicho& original, DescImpacto* descriptor)
{
    ImpactoBicho i;
    i.fuente = original.fuente;
    i.dummyFuente = original.dummyFuente;
    i.descriptor = descriptor;
    return i;
}

struct FilaNombrada {
    const char* nombre;
    int32_t codigo;
    int32_t explosion;
};
constexpr FilaNombrada FILAS[] = {
    {"PISTOLA", 1, -1},
    {"RIFLE", 4, -1},
    {"METRALLETA", 6, -1},
    {"CANION", 7, -1},
    {"EXPLOSION_MINA_ANTIPERSONAL", 8, 0},
    {"EXPLOSION_MINA_ANTICARRO", 8, 1},
    {"EXPLOSION_MINA_SUBMARINA", 8, 2},
    {"EXPLOSION_BOMBA", 8, 3},
    {"EXPLOSION_GRANADA", 8, 4},
    {"EXPLOSION_CANION", 8, 5},
    {"EXPLOSION_TANQUE", 8, 6},
    {"EXPLOSION_BAZOOKA", 8, 7},
    {"IMPACTO_SALVAJE", 10, -1},
};

}  // namespace

void PonServiciosHabitaculo(ServiciosHabitaculo* servicios) { g_cabina = servicios; }
ServiciosHabitaculo& GetServiciosHabitaculo() { return g_cabina != nullptr ? *g_cabina : g_cabinaNula; }

ReceptorImpactos* CreaReceptorImpactos(const char* tipo)
{
    if (tipo == nullptr) return nullptr;
    if (std::strcmp(tipo, "ENERGIA") == 0) return new ReceptorImpactosEnergia;
    if (std::strcmp(tipo, "EXACTO") == 0) return new ReceptorImpactosExacto;
    return nullptr;
}

// ---- Base ----

int32_t ReceptorImpactos::Inicializa(const NodoDatos*)
{
    Libera();
    configurado = 1;
    Vacia();
    return 0;
}

uint8_t ReceptorImpactos::Libera()
{
    const uint8_t antes = configurado;
    configurado = 0;
    return antes;
}

int32_t ReceptorImpactos::SetDueno(Bicho* bicho)
{
    dueno = bicho;
    return 0;
}

int32_t ReceptorImpactos::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) Vacia();
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0) return 1;
    if (configurado == 0) return 0;
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0 || (direccion == CARGA && dueno == nullptr)) {
        configurado = 0;
        return 1;
    }
    return GrabaCargaValor(direccion, &tipo, flujo) != 0 ? 1 : 0;
}

bool ReceptorImpactos::TieneFlag(const NodoDatos* nodo, const char* flag)
{
    const NodoDatos* flags = nodo != nullptr ? nodo->GetHijo("FLAGS") : nullptr;
    if (flags == nullptr) return false;
    for (int32_t i = 0; i < flags->GetNumHijos(); ++i) {
        char texto[64] = {};
        if (const NodoDatos* h = flags->GetHijoIndice(i)) h->ValorCadena(texto, sizeof texto);
        if (IgualesSinMayusculas(texto, flag)) return true;
    }
    return false;
}

void ReceptorImpactos::ReparteDano(const ImpactoBicho& impacto, int32_t blindaje, bool heridoEnCabina17)
{
    Habitaculo* cabina = dueno != nullptr ? dueno->GetHabitaculo() : nullptr;
    if (cabina == nullptr) return;
    ServiciosHabitaculo& h = H();
    int32_t n = h.GetNumPasajeros(cabina);
    const int32_t cantidad = impacto.descriptor->dano;
    if (n <= 0 || blindaje >= cantidad) return;
    const float parte = static_cast<float>(cantidad - blindaje) / static_cast<float>(n);
    DescImpacto d;
    d.Inicializa(impacto.descriptor->codigo);
    d.SetValor(static_cast<int32_t>(parte + 0.5f));
    ImpactoBicho nuevo = Reenvio(impacto, &d);
    Bicho* conductor = h.GetConductor(cabina);
    std::vector<Bicho*> vivos;
    bool hubo = false;
    for (int32_t i = 0; Bicho* b = h.GetOcupante(cabina, i); ++i) {
        hubo = true;
        if (b == conductor) continue;
        if (Muerto(b)) {
            --n;
        } else {
            vivos.push_back(b);
        }
    }
    for (Bicho* b : vivos) {
        b->RecibeEvento(EVENTO_IMPACTO, &nuevo);
        if (Muerto(b)) --n;
    }
    if (conductor != nullptr && !Muerto(conductor) && (n == 1 || static_cast<float>(conductor->GetVida()) > parte)) {
        conductor->RecibeEvento(EVENTO_IMPACTO, &nuevo);
        if (Muerto(conductor)) {
            --n;
        } else if (heridoEnCabina17 && h.GetTipo(cabina) == TIPO_CABINA_HERIDO) {
            conductor->PonAnimacion(ANIM_HERIDO, -1.0f, 1.0f);
        }
    }
    if (n == 0 && hubo) h.Actualiza(cabina);
}

void ReceptorImpactos::ReparteMortal(const ImpactoBicho& impacto)
{
    Habitaculo* cabina = dueno != nullptr ? dueno->GetHabitaculo() : nullptr;
    if (cabina == nullptr) return;
    ServiciosHabitaculo& h = H();
    Bicho* conductor = h.GetConductor(cabina);
    Bicho* victima = h.GetNumPasajeros(cabina) == 1 && conductor != nullptr ? conductor : h.GetPasajeroAlAzar(cabina);
    if (victima == nullptr) return;
    DescImpacto d;
    d.Inicializa(CODIGO_IMPACTO_MORTAL);
    ImpactoBicho nuevo = Reenvio(impacto, &d);
    victima->RecibeEvento(EVENTO_IMPACTO, &nuevo);
}

void ReceptorImpactos::MataOcupantes(const ImpactoBicho& impacto)
{
    Habitaculo* cabina = dueno != nullptr ? dueno->GetHabitaculo() : nullptr;
    if (cabina == nullptr) return;
    ServiciosHabitaculo& h = H();
    std::vector<Bicho*> ocupantes;
    for (int32_t i = 0; Bicho* b = h.GetOcupante(cabina, i); ++i) ocupantes.push_back(b);
    for (Bicho* b : ocupantes) b->RecibeEvento(EVENTO_VEHICULO_DESTRUIDO, nullptr);
    DescImpacto d;
    d.Inicializa(CODIGO_IMPACTO_MORTAL);
    ImpactoBicho nuevo = Reenvio(impacto, &d);
    for (Bicho* b : ocupantes) {
        if (!Muerto(b)) b->RecibeEvento(EVENTO_IMPACTO, &nuevo);
    }
}

// ---- Energy ----

int32_t ReceptorImpactosEnergia::Inicializa(const NodoDatos* nodo)
{
    reparte = 0;
    blindaje = 0;
    ReceptorImpactos::Inicializa(nodo);
    SetTipo(RECEPTOR_ENERGIA);
    reparte = TieneFlag(nodo, "REPARTE_IMPACTO") ? 1 : 0;
    if (nodo != nullptr) blindaje = nodo->GetInt("BLINDAJE", 0);
    return 0;
}

bool ReceptorImpactosEnergia::IsDestruido() const
{
    return dueno != nullptr && (dueno->GetVida() <= 0 || Muerto(dueno));
}

void ReceptorImpactosEnergia::RecibeImpacto(const ImpactoBicho& impacto)
{
    if (impacto.descriptor == nullptr || dueno == nullptr) return;
    const int32_t clase = impacto.descriptor->clase;
    if (reparte != 0 && clase == 0) ReparteDano(impacto, blindaje, false);
    if (reparte != 0 && (clase == 2 || clase == 3)) ReparteMortal(impacto);
    if (clase != 0) return;
    const int32_t cantidad = impacto.descriptor->dano;
    if (blindaje >= cantidad || dueno->GetVida() <= 0) return;
    dueno->SetVida(dueno->GetVida() + blindaje - cantidad);
    if (dueno->GetVida() <= 0) MataOcupantes(impacto);
}

int32_t ReceptorImpactosEnergia::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (ReceptorImpactos::Serializa(direccion, flujo) != 0) return 1;
    if (configurado == 0) return 0;
    return GrabaCargaValor(direccion, &reparte, flujo) != 0 || GrabaCargaValor(direccion, &blindaje, flujo) != 0 ? 1
                                                                                                                 : 0;
}

// ---- Exact ----

int32_t ReceptorImpactosExacto::Inicializa(const NodoDatos* nodo)
{
    Libera();
    reparte = atenua = 0;
    blindaje = 0;
    destruido = 0;
    alcanceExplosion = 100000.0f;
    ReceptorImpactos::Inicializa(nodo);
    SetTipo(RECEPTOR_EXACTO);
    reparte = TieneFlag(nodo, "REPARTE_IMPACTO") ? 1 : 0;
    atenua = TieneFlag(nodo, "ATENUA_IMPACTO") ? 1 : 0;
    if (nodo == nullptr) return 0;
    blindaje = nodo->GetInt("BLINDAJE", 0);
    alcanceExplosion = nodo->GetFloat("DIST_A_LA_QUE_LAS_EXPLOSIONES_ME_HACEN_DANIO", 100000.0f);
    if (const NodoDatos* config = nodo->GetHijo("CONFIGURACION")) {
        for (int32_t i = 0; i < config->GetNumHijos(); ++i) {
            const NodoDatos* fila = config->GetHijoIndice(i);
            FilaImpactos f;
            const FilaNombrada* conocida = nullptr;
            if (fila != nullptr && fila->GetNumHijos() >= 2) {
                char nombre[64] = {};
                fila->GetHijoIndice(0)->ValorCadena(nombre, sizeof nombre);
                for (const FilaNombrada& n : FILAS) {
                    if (std::strcmp(nombre, n.nombre) == 0) conocida = &n;
                }
            }
            // A row whose damage source is not in the table (or that names none) would count
            // nothing: the table is refused rather than read with a row that can never match.
            if (conocida == nullptr) {
                Libera();
                return 1;
            }
            f.codigo = conocida->codigo;
            f.tipoExplosion = conocida->explosion;
            f.necesarios = fila->GetHijoIndice(1)->ValorInt();
            filas.push_back(f);
        }
    }
    return 0;
}

uint8_t ReceptorImpactosExacto::Libera()
{
    filas.clear();
    return ReceptorImpactos::Libera();
}

// Whether an explosion reaches the vehicle: its solid at the impact point, or the nearest point
// of its volume within the reach.
bool ReceptorImpactosExacto::AlcanzaExplosion(const ImpactoBicho& impacto) const
{
    const Vector3D punto{impacto.x, impacto.y, impacto.z};
    if (impacto.poligono != nullptr) {
        const ReferenciaSolido* solido = impacto.poligono->BuscaOcupanteEnPunto(punto);
        if (solido != nullptr && solido->GetBicho() == dueno) return true;
    }
    if (dueno->GetVolumenColision() == nullptr) return false;
    // The impact in the vehicle's frame, the volume's extreme point toward it, and back.
    const float a = UnidadesARadianes(static_cast<int32_t>(dueno->GetAngulo()));
    const float c = std::cos(a), s = std::sin(a);
    const float dx = punto.x - dueno->GetPosicion().x, dy = punto.y - dueno->GetPosicion().y;
    const Punto2D local{dx * c + dy * s, -dx * s + dy * c};
    Vector3D extremo;
    int32_t angulo = 0;
    GetPuntoExtremoVolumenDir(*dueno->GetVolumenColision(), local, &extremo, &angulo, 0.01f);
    const Vector3D mundo{dueno->GetPosicion().x + extremo.x * c - extremo.y * s,
                         dueno->GetPosicion().y + extremo.x * s + extremo.y * c, dueno->GetPosicion().z + extremo.z};
    const float ex = punto.x - mundo.x, ey = punto.y - mundo.y, ez = punto.z - mundo.z;
    return ex * ex + ey * ey + ez * ez < alcanceExplosion * alcanceExplosion;
}

void ReceptorImpactosExacto::CuentaImpacto(const ImpactoBicho& impacto)
{
    const DescImpacto& d = *impacto.descriptor;
    for (FilaImpactos& f : filas) {
        if (f.codigo != d.codigo || (d.codigo == CODIGO_EXPLOSION && f.tipoExplosion != d.extra)) continue;
        if (d.codigo == CODIGO_EXPLOSION && dueno->GetTipoColision() == CLASE_COLISION_VEHICULO &&
            !AlcanzaExplosion(impacto))
            return;
        ++f.recibidos;
        if (f.recibidos >= f.necesarios) destruido = 1;
        return;
    }
}

void ReceptorImpactosExacto::RecibeImpacto(const ImpactoBicho& impacto)
{
    if (impacto.descriptor == nullptr || destruido != 0 || dueno == nullptr) return;
    const int32_t clase = impacto.descriptor->clase;
    if (reparte != 0 && clase == 0) ReparteDano(impacto, blindaje, true);
    if (reparte != 0 && (clase == 2 || clase == 3)) ReparteMortal(impacto);
    CuentaImpacto(impacto);
    if (destruido == 0) return;
    dueno->SetVida(0);
    MataOcupantes(impacto);
}

int32_t ReceptorImpactosExacto::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) filas.clear();
    if (ReceptorImpactos::Serializa(direccion, flujo) != 0) return 1;
    if (configurado == 0) return 0;
    int32_t cuenta = static_cast<int32_t>(filas.size());
    uint32_t hayFilas = filas.empty() ? 0 : 1;
    if (GrabaCargaValor(direccion, &reparte, flujo) || GrabaCargaValor(direccion, &atenua, flujo) ||
        GrabaCargaValor(direccion, &blindaje, flujo) || GrabaCargaValor(direccion, &cuenta, flujo) ||
        GrabaCargaValor(direccion, &hayFilas, flujo)) {
        return 1;
    }
    if (direccion == CARGA) {
        // Rows are allocated only as far as the stream holds them.
        if (cuenta < 0 || (hayFilas != 0 && static_cast<uint32_t>(cuenta) > flujo->GetRestantes() / 16)) return 1;
        if (hayFilas != 0) filas.resize(static_cast<size_t>(cuenta));
    }
    for (FilaImpactos& f : filas) {
        if (GrabaCargaValor(direccion, &f.codigo, flujo) || GrabaCargaValor(direccion, &f.tipoExplosion, flujo) ||
            GrabaCargaValor(direccion, &f.necesarios, flujo) || GrabaCargaValor(direccion, &f.recibidos, flujo)) {
            return 1;
        }
    }
    uint8_t relleno[3] = {};
    if (GrabaCargaValor(direccion, &destruido, flujo) || GrabaCargaBytes(flujo, direccion, relleno, 3) ||
        GrabaCargaValor(direccion, &alcanceExplosion, flujo)) {
        return 1;
    }
    return 0;
}

void EnviaImpacto(Bicho* fuente, Bicho& blanco, int32_t plantilla)
{
    DescImpacto descriptor;
    descriptor.Inicializa(plantilla);
    ImpactoBicho impacto;
    impacto.fuente = fuente;
    impacto.descriptor = &descriptor;
    const Bicho& origen = fuente != nullptr ? *fuente : blanco;
    impacto.x = origen.GetPosicion().x;
    impacto.y = origen.GetPosicion().y;
    impacto.z = origen.GetPosicion().z;
    impacto.poligono = origen.GetPoligono();
    blanco.RecibeEvento(EVENTO_IMPACTO, &impacto);
}
