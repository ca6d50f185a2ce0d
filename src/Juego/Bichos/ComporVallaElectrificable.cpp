#include "Juego/Bichos/ComporVallaElectrificable.h"

#include <cmath>
#include <cstring>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Bichos/VallasMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Registros/Registros.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The bits a standing fence sets: the cutters' target class in the first object mask, the wire's
// cut action in the second (which the cut clears too).
constexpr uint32_t MASCARA_A_VALLA_CORTABLE = 0x4000;
constexpr uint32_t MASCARA_B_VALLA_CORTA = 0x10000000;
constexpr float ALTURA_VALLA_ELECTRICA = 90.0f;
// How far the standing points lie from the fence's middle.
constexpr float SEPARACION_LADOS = 10.0f;
// Half the width of the placed graphic's footprint.
constexpr float MEDIO_ANCHO_GRAFICO = 4.0f;

Vector3D VectorDe(const NodoDatos& nodo, const char* clave)
{
    float v[3] = {};
    nodo.GetVector3(clave, v, 0.0f, 0.0f, 0.0f);
    return {v[0], v[1], v[2]};
}

// The standing point from the middle M towards `d`: the floor under M + d when walkable, else the
// neighbour beyond where the line from M leaves that floor, at the same parameter, moved towards
// the neighbour's centre. Nothing when there is no floor.
LadoVallaElectrificable BuscaLado(const GeometriaEscenario& g, const Vector3D& m, const Vector3D& d)
{
    LadoVallaElectrificable lado;
    const Vector3D p{m.x + d.x, m.y + d.y, m.z};
    PoligonoMapa* suelo = g.GetPoligonoBajoPunto(p.x, p.y, p.z);
    if (suelo == nullptr) return lado;
    if (suelo->IsTransitable()) {
        lado.posicion = {p.x, p.y, suelo->GetAlturaEn(p.x, p.y)};
        lado.poligono = suelo;
        return lado;
    }
    TramoPoligono* tramo = nullptr;
    const float t = suelo->CruceRecta({m.x, m.y}, {d.x, d.y}, &tramo);
    if (tramo == nullptr || t < 0.0f || tramo->vecino == nullptr) return lado;
    PoligonoMapa* vecino = tramo->vecino;
    float x = m.x + t * d.x, y = m.y + t * d.y;
    vecino->AcercaAlCentro(x, y);
    lado.posicion = {x, y, vecino->GetAlturaEn(x, y)};
    lado.poligono = vecino;
    return lado;
}

Vector3D Unitario(const Vector3D& v)
{
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0.0f ? Vector3D{v.x / l, v.y / l, v.z / l} : Vector3D{};
}

}  // namespace

ComporVallaElectrificable::~ComporVallaElectrificable()
{
    chispas.reset();
    descarga.reset();
    DestruyeBase();
}

void ComporVallaElectrificable::LimpiaCampos()
{
    datos = DatosVallaElectrificable{};
    std::memset(anim, 0, sizeof anim);
    escenario = 0;
}

uint8_t ComporVallaElectrificable::Libera()
{
    chispas.reset();
    registrosChispas.clear();
    descarga.reset();
    registrosDescarga.clear();
    return Compor::Libera();
}

int32_t ComporVallaElectrificable::Inicializa(const NodoDatos* nodo)
{
    LimpiaCampos();
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) {
        Libera();
        return 1;
    }
    escenario = nodo->GetInt("ESC", 0);
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(escenario);
    datos.posA = VectorDe(*nodo, "POS_A");
    datos.posB = VectorDe(*nodo, "POS_B");
    datos.electrica = nodo->GetBool("ELECTRICA", false) ? 1 : 0;
    if (datos.electrica != 0) datos.electrificada = nodo->GetBool("ELECTRIFICADA", false) ? 1 : 0;
    datos.ancho = nodo->GetFloat("ANCHO", 0.0f);
    nodo->GetCadena("ANIM", anim, sizeof anim, "");
    if (g == nullptr) {
        Libera();
        return 1;
    }
    return 0;
}

int32_t ComporVallaElectrificable::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno == nullptr) return 0;
    dueno->SetTipoCompor(TIPO_COMPOR_VALLA_ELECTRIFICABLE, &datos, sizeof datos);
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_VALLA_ELECTRIFICABLE);
    dueno->PonEstado(PALABRA_COMPOR_1, MASCARA_A_VALLA_CORTABLE);
    return 0;
}

void ComporVallaElectrificable::BuscaLados()
{
    const GeometriaEscenario* g = GetGeometriaEscenarioMundoEnCurso(dueno->GetEscenario());
    if (g == nullptr) return;
    const Vector3D m{(datos.posA.x + datos.posB.x) * 0.5f, (datos.posA.y + datos.posB.y) * 0.5f,
                     (datos.posA.z + datos.posB.z) * 0.5f};
    const Vector3D n = Unitario({-(datos.posB.y - datos.posA.y), datos.posB.x - datos.posA.x, 0.0f});
    const Vector3D d{n.x * SEPARACION_LADOS, n.y * SEPARACION_LADOS, 0.0f};
    datos.ladoA = BuscaLado(*g, m, d);
    datos.ladoB = BuscaLado(*g, m, {-d.x, -d.y, 0.0f});
}

void ComporVallaElectrificable::PostActualiza()
{
    if (dueno == nullptr) return;
    if (IsVallaElectrificadaMundo(dueno->GetNombre())) datos.electrica = datos.electrificada = 1;
    if (datos.cortada == 0) QuitaFlagsSectorMundo(dueno->GetPoligono(), POLIGONO_TRANSITABLE);
    BuscaLados();
    if (IsViva() && datos.cortada == 0) CreaChispas();
    FormaVolumen* forma = RegistroFormasVolumen::CreaPorNombre("Mampara");
    if (auto* panel = dynamic_cast<Mampara*>(forma)) {
        const float a[3] = {datos.posA.x, datos.posA.y, datos.posA.z};
        const float b[3] = {datos.posB.x, datos.posB.y, datos.posB.z};
        panel->SetMampara(a, b, ALTURA_VALLA_ELECTRICA, false);
        dueno->SetZonaSeleccion(panel);
        AnadeBichoListasMundoEnCurso(dueno, LISTA_SELE);
    } else {
        delete forma;
    }
    if (anim[0] != '\0') ColocaGrafico();
}

void ComporVallaElectrificable::ColocaGrafico()
{
    // A strip 8 wide along the fence, from A to B, turned to the fence's direction in its points
    // so that the graphic itself stands at A unturned.
    const float dx = datos.posB.x - datos.posA.x, dy = datos.posB.y - datos.posA.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    const float ux = largo > 0.0f ? dx / largo : 1.0f, uy = largo > 0.0f ? dy / largo : 0.0f;
    auto punto = [&](float a, float b) { return Punto2D{a * ux - b * uy, a * uy + b * ux}; };
    const Punto2D huella[4] = {punto(0.0f, -MEDIO_ANCHO_GRAFICO), punto(largo, -MEDIO_ANCHO_GRAFICO),
                               punto(largo, MEDIO_ANCHO_GRAFICO), punto(0.0f, MEDIO_ANCHO_GRAFICO)};
    auto objeto = std::make_unique<ObjetoMundo>();
    if (objeto->CreaConPosicion(dueno->GetEscenario(), 4, huella, ALTURA_VALLA_ELECTRICA, anim, 1) != 0) return;
    objeto->SetPosicionV(datos.posA, 0);
    objeto->SetVisible(true);
    dueno->SetObjetoMundo(objeto.release());
}

void ComporVallaElectrificable::PublicaTipo()
{
    ComporConGrabacion::PublicaTipo();
    if (dueno != nullptr && IsViva() && datos.cortada == 0 && !chispas) CreaChispas();
}

float ComporVallaElectrificable::Azar() { return float(azar.Siguiente()) / float(azar.GetMaximo()); }

void ComporVallaElectrificable::CreaChispas()
{
    azar.Siembra(dueno->GetNombre());
    chispas = std::make_unique<EmisorEfectos>();
    registrosChispas.clear();
    if (chispas->Crea(dueno->GetEscenario(), dueno->GetPosicion(), dueno->GetAngulo(), NUM_CHISPAS, 30.0f, 90.0f,
                      false) != 0) {
        chispas.reset();
        return;
    }
    const Vector3D paso{(datos.posB.x - datos.posA.x) * 0.2f, (datos.posB.y - datos.posA.y) * 0.2f,
                        (datos.posB.z - datos.posA.z) * 0.2f};
    const Vector3D n = Unitario({-(datos.posB.y - datos.posA.y), datos.posB.x - datos.posA.x, 0.0f});
    const int32_t ticks = azar.Siguiente() % 176 + 75;
    Vector3D c = datos.posA;
    for (int32_t i = 0; i < NUM_CHISPAS; ++i) {
        const float w = 10.0f * Azar() - 5.0f;
        const Vector3D punto{c.x + w * n.x, c.y + w * n.y, c.z + 4.0f + 86.0f * Azar()};
        const Vector3D u = Unitario({punto.x - c.x, punto.y - c.y, punto.z - c.z});
        chispas->SetEmisor(i, EFECTO_CHISPA_SMALL, punto, {u.x * 3.5f, u.y * 3.5f, u.z * 3.5f}, 0, -1);
        chispas->EnciendeEmisor(i);
        Chispa r;
        r.emisor = i;
        r.ticksEncendida = ticks;
        r.cuenta = ticks + 2 * i;
        registrosChispas.push_back(r);
        c = {c.x + paso.x, c.y + paso.y, c.z + paso.z};
    }
}

void ComporVallaElectrificable::ApagaChispas()
{
    if (!chispas) return;
    for (const Chispa& r : registrosChispas) chispas->ApagaEmisor(r.emisor);
}

void ComporVallaElectrificable::Actualiza()
{
    if (descarga) {
        for (ParticulaDescarga& p : registrosDescarga) {
            if (p.parada != 0 || --p.retardo > 0) continue;
            descarga->ApagaEmisor(p.emisor);
            p.parada = 1;
        }
        descarga->Actualiza();
        if (descarga->IsTerminado()) {
            descarga.reset();
            registrosDescarga.clear();
        }
    }
    if (datos.electrica == 0 || !chispas || !chispas->IsVisibleEsteFrame()) return;
    if (!(IsViva() && datos.cortada == 0) && chispas->IsTerminado()) return;
    const Vector3D paso{(datos.posB.x - datos.posA.x) * 0.2f, (datos.posB.y - datos.posA.y) * 0.2f,
                        (datos.posB.z - datos.posA.z) * 0.2f};
    for (Chispa& r : registrosChispas) {
        if (--r.cuenta > 0) continue;
        if (r.reenciende != 0) {
            const Vector3D base{datos.posA.x + paso.x * float(r.emisor), datos.posA.y + paso.y * float(r.emisor),
                                datos.posA.z + paso.z * float(r.emisor)};
            chispas->SetPosEmisor(r.emisor, {base.x, base.y, base.z + 4.0f + 86.0f * Azar()});
            chispas->EnciendeEmisor(r.emisor);
            r.cuenta = r.ticksEncendida;
        } else {
            chispas->ApagaEmisor(r.emisor);
            r.cuenta = r.ticksApagada;
        }
        r.reenciende = r.reenciende != 0 ? 0 : 1;
    }
    chispas->Actualiza();
}

void ComporVallaElectrificable::Descarga(Bicho* personaje)
{
    if (descarga) return;
    descarga = std::make_unique<EmisorEfectos>();
    if (descarga->Crea(personaje->GetEscenario(), personaje->GetPosicion(), personaje->GetAngulo(),
                       NUM_PARTICULAS_DESCARGA, 32.0f, 55.0f, false) != 0) {
        descarga.reset();
        return;
    }
    const Vector3D& p = personaje->GetPosicion();
    const Vector3D& f = dueno->GetPosicion();
    const Vector3D medio{(p.x + f.x) * 0.5f, (p.y + f.y) * 0.5f, (p.z + f.z) * 0.5f};
    registrosDescarga.clear();
    for (int32_t i = 0; i < NUM_PARTICULAS_DESCARGA; ++i) {
        const float dx = 6.0f * Azar() - 3.0f, dy = 6.0f * Azar() - 3.0f, dz = 8.0f * Azar();
        const Vector3D punto{medio.x + dx, medio.y + dy, medio.z + dz};
        const Vector3D u = Unitario({dx, dy, dz});
        const float v = 5.0f + 5.0f * Azar();
        descarga->SetEmisor(i, EFECTO_CHISPA_NORMAL, punto, {u.x * v, u.y * v, u.z * v}, 0, 3 + azar.Siguiente() % 5);
        descarga->SetFlagEmisor(i, true);
        descarga->EnciendeEmisor(i);
        registrosDescarga.push_back({i, i, 0});
    }
}

void ComporVallaElectrificable::RecibeEvento(int32_t codigo, void* parametro)
{
    switch (codigo) {
    case EVENTO_CORTA:
        if (IsViva() || datos.cortada != 0 || dueno == nullptr) return;
        datos.cortada = 1;
        datos.tocada = 0;
        if (ObjetoMundo* o = dueno->GetObjetoMundo()) o->SetAnimacion("CORTADA", 0);
        PonFlagsSectorMundo(dueno->GetPoligono(), POLIGONO_TRANSITABLE);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_VALLA_CORTA);
        dueno->QuitaEstado(PALABRA_COMPOR_1, MASCARA_A_VALLA_CORTABLE);
        ApagaChispas();
        return;
    case EVENTO_TOCADA: datos.tocada = IsTocada(parametro) ? 1 : 0; return;
    case EVENTO_INTENTA_CORTAR: {
        auto* personaje = static_cast<Bicho*>(parametro);
        if (!IsViva() || personaje == nullptr || dueno == nullptr) return;
        DescImpacto descriptor;
        descriptor.Inicializa(PLANTILLA_IMPACTO_DESCARGA);
        ImpactoBicho impacto;
        impacto.fuente = dueno;
        impacto.descriptor = &descriptor;
        impacto.x = dueno->GetPosicion().x;
        impacto.y = dueno->GetPosicion().y;
        impacto.z = dueno->GetPosicion().z;
        impacto.poligono = dueno->GetPoligono();
        personaje->RecibeEvento(EVENTO_IMPACTO, &impacto);
        Descarga(personaje);
        return;
    }
    case EVENTO_APAGA:
        if (IsViva()) {
            datos.electrificada = 0;
            ApagaChispas();
        }
        if (parametro != nullptr) *static_cast<uint8_t*>(parametro) = datos.electrificada == 0 ? 1 : 0;
        return;
    case EVENTO_ENCIENDE:
        if (datos.electrica != 0 && datos.electrificada == 0) {
            datos.electrificada = 1;
            if (dueno != nullptr && datos.cortada == 0) CreaChispas();
        }
        if (parametro != nullptr) *static_cast<uint8_t*>(parametro) = IsViva() ? 1 : 0;
        return;
    default: return;
    }
}

int32_t ComporVallaElectrificable::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    DatosVallaElectrificable& v = datos;
    if (GrabaCargaPosMundo(d, &v.ladoA.posicion, &v.ladoA.poligono, f) != 0 ||
        GrabaCargaPosMundo(d, &v.ladoB.posicion, &v.ladoB.poligono, f) != 0 || GrabaCargaValor(d, &v.tocada, f) != 0 ||
        GrabaCargaValor(d, &v.cortada, f) != 0 || GrabaCargaValor(d, &v.electrica, f) != 0 ||
        GrabaCargaValor(d, &v.electrificada, f) != 0 || GrabaCargaVector(d, &v.posA, f) != 0 ||
        GrabaCargaVector(d, &v.posB, f) != 0 || GrabaCargaValor(d, &v.ancho, f) != 0 ||
        GrabaCargaValor(d, &escenario, f) != 0)
        return 1;
    // Flags are bytes of 0 or 1: anything else is no save of this fence.
    for (uint8_t b : {v.tocada, v.cortada, v.electrica, v.electrificada})
        if (b > 1) return 1;
    // The sparks' generator is not kept: a loaded live fence seeds it again from its owner's name
    // when it lights its sparks, so that the saved world does not depend on whether they could be
    // shown.
    if (GrabaCargaBytes(f, d, anim, TAM_ANIM_VALLA_ELECTRIFICABLE) != 0) return 1;
    anim[TAM_ANIM_VALLA_ELECTRIFICABLE] = '\0';
    return 0;
}
