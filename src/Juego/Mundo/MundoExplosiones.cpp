// The world's explosions, impacts and effect lists: creation of an explosion of a kind, the
// per-tick pass that grows every explosion and applies it to what stands in its scene, and the
// lists of impacts, graphic effects, street lamps and explosion detectors.
#include <cmath>
#include <cstddef>
#include <strings.h>
#include <new>
#include <vector>

#include "EngineGrafico/Efectos/GEEfecto.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mundo/CarasMiembrosMundo.h"
#include "Juego/Mundo/GestorDestrozosLogicos.h"
#include "Juego/Bichos/InterfazEntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Armas/ServiciosEfectosMundo.h"
#include "data/Dificultad.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"

void InformaCargaMundo(const char* formato, ...);

// A blast's event parameter is read as the impact on a bicho.
static_assert(offsetof(ParametrosExplosion, autor) == offsetof(ImpactoBicho, fuente) &&
              offsetof(ParametrosExplosion, reservado) == offsetof(ImpactoBicho, dummyFuente) &&
              sizeof(ParametrosExplosion::reservado) == sizeof(ImpactoBicho::dummyFuente) &&
              offsetof(ParametrosExplosion, impacto) == offsetof(ImpactoBicho, descriptor) &&
              offsetof(ParametrosExplosion, x) == offsetof(ImpactoBicho, x) &&
              offsetof(ParametrosExplosion, poligono) == offsetof(ImpactoBicho, poligono) &&
              offsetof(ParametrosExplosion, reservado2) == offsetof(ImpactoBicho, retardo) &&
              sizeof(ParametrosExplosion) == sizeof(ImpactoBicho));

namespace {

// The lines of an explosion start this far above its centre: low first, then high.
constexpr float ALTURA_LINEA_BAJA = 0.5f;
constexpr float ALTURA_LINEA_ALTA = 25.0f;
// The impact template of a blast, and the class the street lamps are given.
constexpr int32_t IMPACTO_EXPLOSION = 8;
constexpr int32_t CLASE_IMPACTO_FAROLA = 2;

// The global parameters of the grenade's radius by difficulty (easy, normal, hard). Each is looked
// up by name once and its index kept; the index is looked up again only when the parameters in
// use no longer hold that name there (another parameter table was read).
const char* const PARAMETROS_RADIO_GRANADA[3] = {"RADIO_GRANADA_MODO_FACIL", "RADIO_GRANADA_MODO_NORMAL",
                                                 "RADIO_GRANADA_MODO_DIFICIL"};

float RadioGranada(int32_t dificultad, float porDefecto)
{
    static int32_t indices[3] = {-1, -1, -1};
    if (!g_ParGlobal) return porDefecto;
    const char* nombre = PARAMETROS_RADIO_GRANADA[dificultad];
    const ParGlobal::Dato* dato = g_ParGlobal->GetDato(indices[dificultad]);
    if (!dato || strcasecmp(dato->nombre.c_str(), nombre) != 0) indices[dificultad] = g_ParGlobal->BuscaDato(nombre);
    return g_ParGlobal->GetDatoFloat(indices[dificultad], porDefecto);
}

Vector3D Centro(const ParteExplosion& p) { return {p.x, p.y, p.z}; }

// Whether the blast reaches the target: the line from the centre raised by 0.5 is free, or else
// the one from the centre raised by 25, in the scene geometry of the centre's polygon.
bool LineaLibre(const ParteExplosion& p, const Vector3D& objetivo)
{
    GeometriaEscenario* g = p.poligono ? p.poligono->geometria : nullptr;
    if (!g) return false;
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    for (const float altura : {ALTURA_LINEA_BAJA, ALTURA_LINEA_ALTA}) {
        const Vector3D desde{p.x, p.y, p.z + altura};
        if (g->IsLineaDisparoLibre(desde, objetivo, p.poligono, &salida, &punto)) return true;
    }
    return false;
}

// The first strike of an explosion on a bicho: event 5 with the impact of the blast, and the
// bicho joins the hit list. Nothing for a bicho already struck.
void Golpea(Explosion& e, Bicho& bicho)
{
    if (e.IsGolpeado(&bicho)) return;
    const ParteExplosion& p = e.GetParte();
    DescImpacto impacto;
    impacto.InicializaCon(IMPACTO_EXPLOSION, p.tipo);
    ParametrosExplosion parametros;
    parametros.autor = p.autor;
    parametros.impacto = &impacto;
    parametros.x = p.x;
    parametros.y = p.y;
    parametros.z = p.z;
    parametros.poligono = p.poligono;
    bicho.RecibeEvento(EVENTO_EXPLOSION, &parametros);
    e.AnadeGolpeado(&bicho);
}

// The hit on a bicho of CHOC (`conFantasmaYAviso`) or of the scenario's door list: volume,
// lines, motor notice (CHOC only), first strike, and a motor contact on every tick it passes.
void AplicaABicho(Explosion& e, Bicho& b, bool conFantasmaYAviso)
{
    if (!b.GetVolumenColision() || (conFantasmaYAviso && b.GetFantasma())) return;
    const ParteExplosion& p = e.GetParte();
    if (!IsPuntoCercaVolumen(Centro(p), p.radio, *b.GetVolumenColision(), b.GetPosicion(), int32_t(b.GetAngulo())))
        return;
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    Vector3D objetivo = s.GetPosVisualBicho(&b);
    objetivo.z += ALTURA_LINEA_BAJA;
    if (!LineaLibre(p, objetivo)) return;
    if (conFantasmaYAviso && b.GetMotor() && s.GetEstadoMotor(b.GetMotor()) == 0) s.AvisoExplosion(b.GetMotor(), p);
    Golpea(e, b);
    if (b.GetMotor()) s.AnadeContacto(b.GetMotor(), p, MARCA_CONTACTO_BICHO);
}

template <class T, class F>
void RecorreLista(CLista<T*>& lista, F f)
{
    CIteradorLista<T*> it;
    for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza())
        if (T* v = it.Actual()) f(v);
    it.Termina();
}

void LiberaDetector(DetectorExplosion* d) { GetServiciosEfectosMundo().DestruyeDetector(d); }
void LiberaFarola(Farola* f) { GetServiciosEfectosMundo().DestruyeFarola(f); }

// Reads every child of a list node into a new element: made by `crea`, read by `lee`; one that
// fails to read is deleted and ends the reading. The last reader's answer; 1 when an element
// cannot be made.
template <class T, class Crea, class Lee, class Destruye, class Guarda>
int32_t LeeElementos(const NodoDatos* nodo, Crea crea, Lee lee, Destruye destruye, Guarda guarda)
{
    if (!nodo) return 0;
    int32_t resultado = 0;
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        T* elemento = crea();
        if (!elemento) return 1;
        resultado = lee(elemento, nodo->GetHijoIndice(i));
        if (resultado != 0) {
            destruye(elemento);
            break;
        }
        if (!guarda(elemento)) destruye(elemento);
    }
    return resultado;
}

}  // namespace

Explosion* Mundo::CreaExplosion(const Vector3D& centro, PoligonoMapa* poligono, int32_t tipo, Bicho* autor)
{
    const DatosExplosion& datos = GetDatosExplosion(tipo);
    float radioMaximo = datos.radioMaximo;
    int32_t duracion = datos.duracion;
    if (tipo == EXPLOSION_GRANADA) {
        const int32_t dificultad = GetDificultadFuente();
        if (dificultad >= 0 && dificultad <= 2) {
            radioMaximo = RadioGranada(dificultad, datos.radioMaximo);
            const float duro = RadioGranada(2, datos.radioMaximo);
            if (dificultad < 2 && duro > 0.0f) {
                const float escalada = float(datos.duracion) * radioMaximo / duro;
                // A parameter far out of range must not overflow the count.
                duracion = escalada >= 0.0f && escalada < 1e6f ? int32_t(escalada) : datos.duracion;
            }
        }
    }
    auto* explosion = new (std::nothrow) Explosion;
    if (!explosion) return nullptr;
    const float c[3] = {centro.x, centro.y, centro.z};
    explosion->Inicia(c, poligono, datos.radioInicial, radioMaximo, datos.semialtura, datos.crecimiento, duracion, tipo,
                      autor);
    CListaPropia<Explosion>& destino =
        efectos.GetExplosiones().GetIteradores() == 0 ? efectos.GetExplosiones() : efectos.GetExplosionesNuevas();
    if (destino.AnadePropio(explosion)) return explosion;
    // Neither list can take it now: nobody holds it, so it goes.
    delete explosion;
    return nullptr;
}

void Mundo::CreaEfectosExplosion(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo)
{
    GetServiciosEfectosMundo().CreaEfectoExplosion(punto, poligono, tipo);
}

void Mundo::AnadeEfectoGrafico(GEEfecto* efecto)
{
    if (efecto && !efectos.GetEfectosGraficos().AnadePropio(efecto)) delete efecto;
}

bool Mundo::AnadeImpacto(ImpactoBase* impacto, void (*libera)(ImpactoBase*))
{
    return impacto && efectos.GetImpactos().AnadePropio(impacto, libera);
}

bool Mundo::AnadeEfectoAnimado(EfectoAnimado* efecto, void (*libera)(EfectoAnimado*))
{
    return efecto && efectos.GetEfectosAnimados().AnadePropio(efecto, libera);
}

bool Mundo::LeeDetectoresExplosion(const NodoDatos* nodo)
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    return LeeElementos<DetectorExplosion>(
               nodo, [&] { return s.CreaDetector(); },
               [&](DetectorExplosion* d, const NodoDatos* n) { return s.LeeDetector(d, n); },
               [&](DetectorExplosion* d) { s.DestruyeDetector(d); },
               [&](DetectorExplosion* d) {
                   return efectos.GetDetectoresExplosion().AnadePropio(d, &LiberaDetector);
               }) == 0;
}

bool Mundo::LeeFarolas(const NodoDatos* nodo)
{
    if (!nodo) return true;
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        Farola* f = s.CreaFarola();
        if (!f) return false;
        // A lamp that cannot be read is refused alone; the lamps after it still stand.
        if (s.LeeFarola(f, nodo->GetHijoIndice(i)) != 0) {
            InformaCargaMundo("World: street lamp %d of FAROLAS is refused\n", i + 1);
            s.DestruyeFarola(f);
            continue;
        }
        if (!alumbrado.GetFarolas().AnadePropio(f, &LiberaFarola)) s.DestruyeFarola(f);
    }
    return true;
}

void Mundo::ActualizaExplosiones()
{
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    CIteradorLista<Explosion*> it;
    it.Inicia(&efectos.GetExplosiones(), true);
    while (!it.IsFinal()) {
        Explosion* e = it.Actual();
        if (!e) {
            it.Avanza();
            continue;
        }
        e->Actualiza();
        if (e->IsTerminada()) {
            it.BorraActual();
            delete e;
            continue;
        }
        AplicaExplosionChoques(e);
        AplicaExplosionFarolas(e);
        AplicaExplosionVentanas(e);
        AplicaExplosionEscena(e);
        RecorreLista(efectos.GetDetectoresExplosion(),
                     [&](DetectorExplosion* d) { s.CompruebaDetector(d, e->GetParte()); });
        if (gestores.GetLineasParedesRompibles())
            s.AplicaExplosionParedes(gestores.GetLineasParedesRompibles().get(), e->GetParte());
        it.Avanza();
    }
    it.Termina();
    // The explosions made during the walk act from the next tick on.
    while (!efectos.GetExplosionesNuevas().IsVacia()) {
        NodoAnillo* primero = efectos.GetExplosionesNuevas().GetPrimero();
        Explosion* e = CLista<Explosion*>::Valor(primero);
        efectos.GetExplosionesNuevas().QuitaNodo(primero);
        if (e && !efectos.GetExplosiones().AnadePropio(e)) delete e;
    }
}

void Mundo::AplicaExplosionChoques(Explosion* explosion)
{
    if (!explosion) return;
    const ParteExplosion& p = explosion->GetParte();
    const int32_t escena = GetEscenarioDePoligono(p.poligono);
    if (escena < 0) return;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(&listas.GetListaChoc(), true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* b = it.iterador.Actual();
        if (!b || b == p.autor) continue;
        if (b->GetEscenario() == escena) AplicaExplosionBicho(explosion, b);
        if (Dummy* d = b->GetDummy(); d && (d->flags & DUMMY_MOSTRADO) && GetEscenarioDePoligono(d->sector) == escena)
            AplicaExplosionDummy(explosion, b);
    }
    it.Termina();
}

void Mundo::AplicaExplosionBicho(Explosion* explosion, Bicho* bicho)
{
    if (explosion && bicho) AplicaABicho(*explosion, *bicho, true);
}

void Mundo::AplicaExplosionDummy(Explosion* explosion, Bicho* bicho)
{
    Dummy* d = bicho ? bicho->GetDummy() : nullptr;
    if (!explosion || !d || bicho->GetFantasma()) return;
    const ParteExplosion& p = explosion->GetParte();
    const Vector3D centro = Centro(p);
    Vector3D objetivo = d->posicion;
    if (d->volumenColision) {
        if (!IsPuntoCercaVolumen(centro, p.radio, *d->volumenColision, d->posicion,
                                 int32_t(d->angulo + d->desfaseAngulo)))
            return;
        objetivo.z += d->volumenColision->GetAltura();
    } else {
        const float dx = d->posicion.x - p.x, dy = d->posicion.y - p.y;
        if (dx * dx + dy * dy > p.radio * p.radio) return;
    }
    if (!LineaLibre(p, objetivo)) return;
    Golpea(*explosion, *bicho);
    if (bicho->GetMotor()) GetServiciosEfectosMundo().AnadeContactoDummy(bicho->GetMotor(), p, MARCA_CONTACTO_DUMMY);
}

void Mundo::AplicaExplosionEscena(Explosion* explosion)
{
    if (!explosion || !gestores.GetEscenarios()) return;
    const ParteExplosion& p = explosion->GetParte();
    const int32_t escena = GetEscenarioDePoligono(p.poligono);
    Escenario* escenario = gestores.GetEscenarios()->GetEscenario(escena);
    if (!escenario) return;
    // A struck door may leave the list: walk a copy.
    const std::vector<Bicho*> puertas = escenario->puertas;
    for (Bicho* b : puertas)
        if (b && b != p.autor && b->GetEscenario() == escena) AplicaABicho(*explosion, *b, false);
}

void Mundo::AplicaExplosionFarolas(Explosion* explosion)
{
    if (!explosion) return;
    const ParteExplosion& p = explosion->GetParte();
    const int32_t escena = GetEscenarioDePoligono(p.poligono);
    if (escena < 0) return;
    ServiciosEfectosMundo& s = GetServiciosEfectosMundo();
    const Vector3D centro = Centro(p);
    RecorreLista(alumbrado.GetFarolas(), [&](Farola* f) {
        if (s.IsFarolaCaida(f) || s.GetEscenarioFarola(f) != escena) return;
        VolumenColision* volumen = s.GetVolumenFarola(f);
        if (!volumen) return;
        const Vector3D posicion = s.GetPosicionFarola(f);
        if (!IsPuntoCercaVolumen(centro, p.radio, *volumen, posicion, 0)) return;
        GeometriaEscenario* g = p.poligono->geometria;
        const Vector3D desde{p.x, p.y, p.z + ALTURA_LINEA_BAJA};
        const Vector3D hasta{posicion.x, posicion.y, posicion.z + volumen->GetAltura()};
        PoligonoMapa* salida = nullptr;
        Vector3D punto;
        if (!g || !g->IsLineaDisparoLibre(desde, hasta, p.poligono, &salida, &punto)) return;
        DescImpacto impacto;
        impacto.InicializaCon(IMPACTO_EXPLOSION, p.tipo);
        impacto.clase = CLASE_IMPACTO_FAROLA;
        const double radianes = std::atan2(double(posicion.y - p.y), double(posicion.x - p.x));
        const uint32_t angulo = uint32_t(int64_t(radianes * 4294967296.0 / (2.0 * 3.14159265358979323846)));
        s.RecibeImpactoFarola(f, impacto, angulo, explosion->GetCrecimiento());
    });
}

void Mundo::OlvidaBichoEnExplosiones(const Bicho* bicho)
{
    if (gestores.GetDestrozosLogicos()) gestores.GetDestrozosLogicos()->OlvidaBicho(bicho);
    for (CListaPropia<Explosion>* lista : {&efectos.GetExplosiones(), &efectos.GetExplosionesNuevas()})
        for (NodoAnillo* n = lista->GetPrimero(); n != lista->GetCabeza(); n = n->siguiente)
            if (Explosion* e = CLista<Explosion*>::Valor(n)) e->OlvidaBicho(bicho);
}
