#include "Juego/Bichos/ComporRampa.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/SectoresMundoEnCurso.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "base/CListaProtegida.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr int32_t TAM_NOMBRE_ESCENARIO_RAMPA = 80;
// How far above or below the ramp's span a bicho on it may stand and still be carried.
constexpr float MARGEN_TRANSPORTE = 10.0f;
// The effect value of the ramp's lid, and how far past its far corner the raised lid's effect reaches.
constexpr float EFECTO_TAPA = 5.0f;
constexpr float MARGEN_TAPA_SUBIDA = 40.0f;

// A list node of exactly three numbers.
bool LeeTres(const NodoDatos* lista, Vector3D& v)
{
    if (lista == nullptr || lista->GetNumHijos() != 3) return false;
    float xyz[3];
    for (int32_t i = 0; i < 3; ++i) {
        const NodoDatos* h = lista->GetHijoIndice(i);
        if (h == nullptr) return false;
        xyz[i] = h->ValorFloat();
    }
    v = {xyz[0], xyz[1], xyz[2]};
    return true;
}

// The floor under the point of a position node ("XYZ") in the ramp's scene; null when the node, its
// point or the floor is missing.
PoligonoMapa* SueloDePosicion(const GeometriaEscenario& g, const NodoDatos* nodo, Vector3D& punto)
{
    if (nodo == nullptr || !LeeTres(nodo->GetHijo("XYZ"), punto)) return nullptr;
    return g.GetPoligonoBajoPunto(punto.x, punto.y, punto.z);
}

// Every bicho of the world but `salvo` whose floor is the polygon.
template <class F>
void ParaCadaBichoSobre(const PoligonoMapa* poligono, const Bicho* salvo, F visita)
{
    CListaProtegida<Bicho*>* bichos = GetBichosMundoEnCurso();
    if (bichos == nullptr || poligono == nullptr) return;
    CIteradorListaProtegida<Bicho*> it;
    for (it.Inicia(bichos, true); !it.iterador.IsFinal(); it.iterador.Avanza()) {
        Bicho* b = it.iterador.Actual();
        if (b != nullptr && b != salvo && b->GetPoligono() == poligono) visita(b);
    }
}

void SueltaTramo(TramoPoligono* t)
{
    if (t == nullptr) return;
    t->vecino = nullptr;
    t->gemelo = nullptr;
}

void EnlazaTramo(TramoPoligono* t, PoligonoMapa* vecino, TramoPoligono* gemelo)
{
    if (t == nullptr) return;
    t->vecino = vecino;
    t->gemelo = gemelo;
}

// The floor flags are set and cleared through the world's record of sector changes, which keeps
// every change for the saved game: the geometry is applied every tick, so only a real change is
// recorded (else the record, and every save, would grow by a change a tick).
void PonFlags(PoligonoMapa* p, uint32_t bits)
{
    if (p != nullptr && (p->flags & bits) != bits) PonFlagsSectorMundo(p, bits);
}

void QuitaFlags(PoligonoMapa* p, uint32_t bits)
{
    if (p != nullptr && (p->flags & bits) != 0) QuitaFlagsSectorMundo(p, bits);
}

int32_t FramesDe(Bicho* dueno, const char* animacion)
{
    const int32_t frames = dueno->GetFramesAnimacion(GetIndiceAnimacion(animacion));
    // A still picture (or none) gives the movement a fixed length; it never divides by nothing.
    return frames > 1 ? frames : ComporRampa::FRAMES_ANIMACION_FIJA;
}

// The surface a x + b y + c z + d = 0 through three points, its normal of length 1 and pointing
// up; false when the points are in a line.
bool PlanoPorTresPuntos(const Vector3D& p0, const Vector3D& p1, const Vector3D& p2, float plano[4])
{
    const float ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
    const float vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
    float a = uy * vz - uz * vy, b = uz * vx - ux * vz, c = ux * vy - uy * vx;
    const float largo = std::sqrt(a * a + b * b + c * c);
    if (largo == 0.0f) return false;
    const float escala = (c < 0.0f ? -1.0f : 1.0f) / largo;
    a *= escala;
    b *= escala;
    c *= escala;
    plano[0] = a;
    plano[1] = b;
    plano[2] = c;
    plano[3] = -(a * p0.x + b * p0.y + c * p0.z);
    return true;
}

int32_t IndiceTramo(const PoligonoMapa* p, const TramoPoligono* t)
{
    return p != nullptr && t != nullptr ? int32_t(t - p->tramos) : -1;
}

bool IsTramoDe(const PoligonoMapa* p, const TramoPoligono* t)
{
    const int32_t i = IndiceTramo(p, t);
    return i >= 0 && i < p->numTramos;
}

}  // namespace

int32_t ComporRampa::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo == nullptr) return 1;
    DatosRampa& r = datos;
    r.estado = nodo->GetBool("EMPIEZA_BAJADA", false) ? DatosRampa::BAJADA : DatosRampa::SUBIDA;
    const NodoDatos* encima = nodo->GetHijo("POS_ENCIMA");
    char escenario[TAM_NOMBRE_ESCENARIO_RAMPA + 1] = {};
    if (encima != nullptr) encima->GetCadena("ESC", escenario, sizeof escenario, "");
    const GeometriaEscenario* g = encima != nullptr ? GetGeometriaEscenarioPorNombreMundo(escenario) : nullptr;
    if (g == nullptr) return 1;
    Vector3D punto;
    r.poligonoRampa = SueloDePosicion(*g, encima, punto);
    r.poligonoDebajo = SueloDePosicion(*g, nodo->GetHijo("POS_DEBAJO"), punto);
    r.poligonoConexion = SueloDePosicion(*g, nodo->GetHijo("POS_CONEXION"), punto);
    r.poligonoPlataforma = SueloDePosicion(*g, nodo->GetHijo("POS_PLATAFORMA"), punto);
    if (const NodoDatos* escape = nodo->GetHijo("POS_ESCAPE")) {
        r.poligonoEscape = SueloDePosicion(*g, escape, r.posEscape);
        if (r.poligonoEscape == nullptr) r.posEscape = {};
    }
    if (r.poligonoRampa == nullptr || r.poligonoDebajo == nullptr || r.poligonoConexion == nullptr ||
        r.poligonoPlataforma == nullptr)
        return 1;
    r.tramoRampa = r.poligonoRampa->BuscaTramoVecino(r.poligonoConexion);
    r.tramoDebajo = r.poligonoDebajo->BuscaTramoVecino(r.poligonoConexion);
    TramoPoligono* bisagra = r.poligonoRampa->BuscaTramoVecino(r.poligonoPlataforma);
    r.tramoConexion = r.poligonoConexion->BuscaTramoVecino(r.poligonoRampa);
    if (r.tramoRampa == nullptr || r.tramoDebajo == nullptr || bisagra == nullptr || r.tramoConexion == nullptr)
        return 1;
    const int32_t n = r.poligonoRampa->numTramos;
    r.indiceLibre = IndiceTramo(r.poligonoRampa, r.tramoRampa);
    r.indiceAnterior = (r.indiceLibre + n - 1) % n;
    r.indiceSiguiente = (r.indiceLibre + 1) % n;
    r.desnivelOriginal = r.tramoRampa->salto;
    r.bajadaAltura1 = r.tramoRampa->zOrigen;
    r.bajadaAltura2 = r.tramoRampa->zDestino;
    r.subidaAltura1 = bisagra->zDestino;
    r.subidaAltura2 = bisagra->zOrigen;
    const bool bajada = r.estado == DatosRampa::BAJADA;
    r.alturaLibre1 = bajada ? r.bajadaAltura1 : r.subidaAltura1;
    r.alturaLibre2 = bajada ? r.bajadaAltura2 : r.subidaAltura2;
    const NodoDatos* tapa = nodo->GetHijo("TAPA");
    if (tapa == nullptr || tapa->GetNumHijos() != 3) return 1;
    for (int32_t i = 0; i < 3; ++i)
        if (!LeeTres(tapa->GetHijoIndice(i), r.tapa[i])) return 1;
    return 0;
}

void ComporRampa::PostActualiza()
{
    if (dueno == nullptr || !inicializado) return;
    DatosRampa& r = datos;
    r.framesSubida = FramesDe(dueno, "RAMPA_SUBIR");
    r.framesBajada = FramesDe(dueno, "RAMPA_BAJAR");
    r.pasoSubida1 = (r.subidaAltura1 - r.bajadaAltura1) / float(r.framesSubida);
    r.pasoSubida2 = (r.subidaAltura2 - r.bajadaAltura2) / float(r.framesSubida);
    r.pasoBajada1 = (r.subidaAltura1 - r.bajadaAltura1) / float(r.framesBajada);
    r.pasoBajada2 = (r.subidaAltura2 - r.bajadaAltura2) / float(r.framesBajada);
    ComporConGrabacion::PublicaTipo();
    DespejaDebajo();
    AplicaGeometria();
}

void ComporRampa::PublicaTipo()
{
    ComporConGrabacion::PublicaTipo();
    if (dueno == nullptr || !inicializado || datos.poligonoRampa == nullptr) return;
    DespejaDebajo();
    AplicaGeometria();
}

float ComporRampa::GetAlturaEn(float x, float y) const
{
    return datos.poligonoRampa != nullptr ? datos.poligonoRampa->GetAlturaEn(x, y) : 0.0f;
}

void ComporRampa::Actualiza()
{
    if (dueno == nullptr || !inicializado || datos.poligonoRampa == nullptr) return;
    DatosRampa& r = datos;
    if (r.estado == DatosRampa::SUBIENDO) {
        ++r.ticks;
        r.alturaLibre1 += r.pasoSubida1;
        r.alturaLibre2 += r.pasoSubida2;
        if (r.ticks >= r.framesSubida) r.estado = DatosRampa::SUBIDA;
    } else if (r.estado == DatosRampa::BAJANDO) {
        ++r.ticks;
        r.alturaLibre1 -= r.pasoBajada1;
        r.alturaLibre2 -= r.pasoBajada2;
        if (r.ticks >= r.framesBajada) r.estado = DatosRampa::BAJADA;
    }
    AplicaGeometria();
    Transporta();
}

void ComporRampa::Desenlaza()
{
    SueltaTramo(datos.tramoRampa);
    SueltaTramo(datos.tramoConexion);
    SueltaTramo(datos.tramoDebajo);
}

void ComporRampa::AplicaGeometria()
{
    DatosRampa& r = datos;
    switch (r.estado) {
    case DatosRampa::SUBIDA:
        SueltaTramo(r.tramoRampa);
        EnlazaTramo(r.tramoConexion, r.poligonoDebajo, r.tramoDebajo);
        EnlazaTramo(r.tramoDebajo, r.poligonoConexion, r.tramoConexion);
        PonFlags(r.poligonoDebajo, POLIGONO_TRANSITABLE);
        QuitaFlags(r.poligonoRampa, POLIGONO_ESCALERA);
        r.alturaLibre1 = r.subidaAltura1;
        r.alturaLibre2 = r.subidaAltura2;
        dueno->PonAnimacion(GetIndiceAnimacion("RAMPA_SUBIR"), float(r.framesSubida - 1), 0.0f);
        break;
    case DatosRampa::BAJADA:
        EnlazaTramo(r.tramoRampa, r.poligonoConexion, r.tramoConexion);
        EnlazaTramo(r.tramoConexion, r.poligonoRampa, r.tramoRampa);
        SueltaTramo(r.tramoDebajo);
        QuitaFlags(r.poligonoDebajo, POLIGONO_TRANSITABLE);
        PonFlags(r.poligonoRampa, POLIGONO_ESCALERA);
        r.alturaLibre1 = r.bajadaAltura1;
        r.alturaLibre2 = r.bajadaAltura2;
        dueno->PonAnimacion(GetIndiceAnimacion("RAMPA_BAJAR"), float(r.framesBajada - 1), 0.0f);
        break;
    default: break;
    }
    AplicaAlturas();
    AplicaTapa();
}

void ComporRampa::AplicaAlturas()
{
    DatosRampa& r = datos;
    PoligonoMapa* p = r.poligonoRampa;
    const int32_t n = p->numTramos;
    if (n < 3) return;
    TramoPoligono* t = p->tramos;
    t[r.indiceLibre].zOrigen = r.alturaLibre1;
    t[r.indiceLibre].zDestino = r.alturaLibre2;
    t[r.indiceAnterior].zDestino = r.alturaLibre1;
    t[r.indiceSiguiente].zOrigen = r.alturaLibre2;
    // The plane through the start points of the first three edges.
    const float x0 = t[0].origen->x, y0 = t[0].origen->y, z0 = t[0].zOrigen;
    const float x1 = t[1].origen->x, y1 = t[1].origen->y, z1 = t[1].zOrigen;
    const float x2 = t[2].origen->x, y2 = t[2].origen->y, z2 = t[2].zOrigen;
    const float ux = x1 - x0, uy = y1 - y0, uz = z1 - z0;
    const float vx = x2 - x0, vy = y2 - y0, vz = z2 - z0;
    const float nz = ux * vy - uy * vx;
    if (nz == 0.0f) return;
    const float nx = uy * vz - uz * vy;
    const float ny = uz * vx - ux * vz;
    p->a = -nx / nz;
    p->b = -ny / nz;
    p->c = z0 - p->a * x0 - p->b * y0;
    // The plane now carries its slope; a flat mark would hide it.
    p->flags &= ~POLIGONO_PLANO;
}

void ComporRampa::AplicaTapa()
{
    Animador* animador = dueno->GetAnimador();
    DatosRampa& r = datos;
    const Vector3D* t = r.tapa;
    if (r.estado == DatosRampa::SUBIDA) {
        if (animador == nullptr) return;
        // Raised, the lid lies level with the platform: the effect reaches past the free end.
        animador->SetParamsEfecto(EFECTO_TAPA, t[0].x, t[2].x + MARGEN_TAPA_SUBIDA, t[0].y, t[2].y);
        animador->SetPosicionForzada({dueno->GetPosicion().x, dueno->GetPosicion().y, t[0].z - 5.0f});
        return;
    }
    // The lid's far corner follows the free end down, never above its hinge corner.
    r.tapa[2].z = std::min(t[0].z, r.alturaLibre1);
    if (animador == nullptr) return;
    animador->SetParamsEfecto(EFECTO_TAPA, t[0].x, t[2].x, t[0].y, t[2].y);
    float plano[4];
    if (PlanoPorTresPuntos(t[0], t[1], t[2], plano)) animador->SetPlanoEfecto(plano[0], plano[1], plano[2], plano[3]);
    animador->QuitaPosicionForzada();
}

void ComporRampa::Transporta()
{
    const DatosRampa& r = datos;
    const float bajo = r.alturaLibre1 - MARGEN_TRANSPORTE, alto = r.subidaAltura1 + MARGEN_TRANSPORTE;
    ParaCadaBichoSobre(r.poligonoRampa, dueno, [&](Bicho* b) {
        const Vector3D& p = b->GetPosicion();
        if (p.z < bajo || p.z > alto) return;
        b->SetPosicion({p.x, p.y, GetAlturaEn(p.x, p.y)}, r.poligonoRampa, b->GetAngulo());
        b->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    });
}

void ComporRampa::DespejaDebajo()
{
    const DatosRampa& r = datos;
    if (r.poligonoEscape == nullptr) return;
    ParaCadaBichoSobre(r.poligonoDebajo, dueno, [&](Bicho* b) {
        b->SetPosicion(r.posEscape, r.poligonoEscape, b->GetAngulo());
        b->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);
    });
}

void ComporRampa::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo != EVENTO_SUBE && codigo != EVENTO_BAJA) return;
    auto* respuesta = static_cast<uint8_t*>(parametro);
    auto responde = [respuesta](uint8_t valor) {
        if (respuesta != nullptr) *respuesta = valor;
    };
    DatosRampa& r = datos;
    if (dueno == nullptr || !inicializado || r.poligonoRampa == nullptr) {
        responde(0);
        return;
    }
    if (codigo == EVENTO_SUBE) {
        responde(1);
        r.estado = DatosRampa::SUBIENDO;
        r.ticks = 0;
        Desenlaza();
        QuitaFlagsSectorMundo(r.poligonoDebajo, POLIGONO_TRANSITABLE | POLIGONO_ESCALERA);
        dueno->PonAnimacion(GetIndiceAnimacion("RAMPA_SUBIR"), 0.0f, 1.0f);
        r.tramoRampa->salto = r.desnivelOriginal;
        r.alturaLibre1 = r.bajadaAltura1;
        r.alturaLibre2 = r.bajadaAltura2;
    } else {
        if ((r.poligonoDebajo->flags & POLIGONO_HAY_BICHOS_ESQUIVAR) != 0) {
            responde(0);
            return;
        }
        responde(1);
        r.estado = DatosRampa::BAJANDO;
        r.ticks = 0;
        Desenlaza();
        r.tramoRampa->salto = r.bajadaAltura1 - r.subidaAltura1;
        QuitaFlagsSectorMundo(r.poligonoDebajo, POLIGONO_TRANSITABLE);
        dueno->PonAnimacion(GetIndiceAnimacion("RAMPA_BAJAR"), 0.0f, 1.0f);
        r.alturaLibre1 = r.subidaAltura1;
        r.alturaLibre2 = r.subidaAltura2;
        DespejaDebajo();
    }
    NotificaSectorMundo(r.poligonoDebajo);
    NotificaSectorMundo(r.poligonoRampa);
    NotificaSectorMundo(r.poligonoConexion);
}

bool ComporRampa::IsCoherente() const
{
    const DatosRampa& r = datos;
    if (r.estado < DatosRampa::SUBIDA || r.estado > DatosRampa::BAJANDO) return false;
    if (r.poligonoRampa == nullptr || r.poligonoDebajo == nullptr || r.poligonoConexion == nullptr ||
        r.poligonoPlataforma == nullptr)
        return false;
    if (!IsTramoDe(r.poligonoRampa, r.tramoRampa) || !IsTramoDe(r.poligonoConexion, r.tramoConexion) ||
        !IsTramoDe(r.poligonoDebajo, r.tramoDebajo))
        return false;
    const int32_t n = r.poligonoRampa->numTramos;
    for (int32_t i : {r.indiceLibre, r.indiceAnterior, r.indiceSiguiente})
        if (i < 0 || i >= n) return false;
    if (n < 3 || r.indiceLibre != IndiceTramo(r.poligonoRampa, r.tramoRampa)) return false;
    if (r.framesSubida < 1 || r.framesBajada < 1) return false;
    const int32_t frames = r.estado == DatosRampa::SUBIENDO ? r.framesSubida : r.framesBajada;
    return r.ticks >= 0 && r.ticks <= frames;
}

int32_t ComporRampa::SerializaCampos(int32_t d, FlujoGrabaCarga* f)
{
    DatosRampa& r = datos;
    if (GrabaCargaValor(d, &r.estado, f) != 0 || GrabaCargaRefTramo(d, &r.tramoConexion, f) != 0 ||
        GrabaCargaRefTramo(d, &r.tramoRampa, f) != 0 || GrabaCargaRefTramo(d, &r.tramoDebajo, f) != 0)
        return 1;
    for (PoligonoMapa** p :
         {&r.poligonoRampa, &r.poligonoDebajo, &r.poligonoConexion, &r.poligonoPlataforma, &r.poligonoEscape})
        if (GrabaCargaPunteroPoligono(d, p, f) != 0) return 1;
    if (GrabaCargaVector(d, &r.posEscape, f) != 0) return 1;
    for (float* v :
         {&r.desnivelOriginal, &r.pasoSubida1, &r.pasoSubida2, &r.pasoBajada1, &r.pasoBajada2, &r.alturaLibre1,
          &r.alturaLibre2, &r.bajadaAltura1, &r.bajadaAltura2, &r.subidaAltura1, &r.subidaAltura2})
        if (GrabaCargaValor(d, v, f) != 0) return 1;
    for (Vector3D& v : r.tapa)
        if (GrabaCargaVector(d, &v, f) != 0) return 1;
    for (int32_t* v :
         {&r.indiceLibre, &r.indiceAnterior, &r.indiceSiguiente, &r.framesSubida, &r.framesBajada, &r.ticks})
        if (GrabaCargaValor(d, v, f) != 0) return 1;
    // A loaded ramp only stands on what its own edges and ring say.
    return d == CARGA && !IsCoherente() ? 1 : 0;
}
