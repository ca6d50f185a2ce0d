// Rendering a mesh part's link tree into one picture: posing and projecting every mesh of the
// tree into its own shared buffer set, sizing the render target to all of them (and to the clip
// shape), drawing, carving the clip shape into the depth entries and converting the target; or
// taking back the view's last picture when everything it would be drawn from is the same.
#include "EngineGrafico/Objetos3D/GEParteMalla.h"

#include "EngineGrafico/Animacion/GEControlModelo.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GERecorteMalla.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/Configuracion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <vector>

namespace {

// The shared buffers of one position in a link tree (0 the root).
struct ConjuntoMalla {
    GEPoseMalla pose;
    GEProyeccionMalla proyeccion, sombra;
    GETransformacion transformacion;
};

struct BuffersPartes {
    int32_t vivas = 0;
    ConjuntoMalla conjuntos[GEParteMalla::kMaxArbol];
};

BuffersPartes& Buffers()
{
    static BuffersPartes b;
    return b;
}

// A screen point (x, y, depth) of the view for a world point.
void ProyectaPunto(const GETransformacion& t, const float p[3], float s[3])
{
    s[0] = t.m1 * p[1] + t.m0 * p[0] + t.origen[0];
    s[1] = t.m8 * p[2] + t.m7 * p[1] + t.m6 * p[0] + t.origen[1];
    s[2] = t.m5 * p[2] - (t.m4 * p[1] + t.m3 * p[0]) + t.origen[2];
}

// A box on the screen (x, y, depth) that starts empty and widens.
struct Caja {
    float minimo[3] = {0, 0, 0}, maximo[3] = {0, 0, 0};
    bool vacia = true;

    void Anade(const float p[3])
    {
        for (int i = 0; i < 3; ++i) {
            if (vacia || p[i] < minimo[i]) minimo[i] = p[i];
            if (vacia || p[i] > maximo[i]) maximo[i] = p[i];
        }
        vacia = false;
    }
    void Anade(const GEProyeccionMalla& p)
    {
        Anade(p.minimo);
        Anade(p.maximo);
    }
};

// One mesh of the tree, posed and projected into buffer set `conjunto`.
struct Visita {
    GEParteMalla* parte;
    int32_t conjunto;
    GEParametrosMalla params;  // the pose with its scale multiplied by the level's
    GEControlModelo* control;
    bool proyectada, sombraProyectada;
};

bool IsOpcionQuitaAdaptativo() { return g_Configuracion != nullptr && g_Configuracion->quitaPintadoBichosAdaptativo; }

// The bytes a render is made from, appended in turn.
class Huella {
public:
    explicit Huella(std::vector<uint8_t>& bytes) : bytes(bytes) { bytes.clear(); }
    template <class T>
    void Anade(const T& valor)
    {
        Anade(&valor, sizeof valor);
    }
    void Anade(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    // The first vertices of a projection that a piece's faces can reach.
    void AnadeVertices(const GEProyeccionMalla& p, const GEEsqueleto& modelo, int32_t pieza)
    {
        const uint32_t n = uint32_t(pieza) < modelo.GetNumPiezas() ? modelo.GetPieza(uint32_t(pieza)).numVertices : 0;
        const size_t cuenta = std::min(size_t(n), p.vertices.size());
        Anade(cuenta);
        Anade(p.vertices.data(), cuenta * sizeof(RegistroVertice));
    }

private:
    std::vector<uint8_t>& bytes;
};

// The bytes of the render under way (kept from one render to the next for their room).
std::vector<uint8_t>& HuellaActual()
{
    static std::vector<uint8_t> h;
    return h;
}

}  // namespace

void GEParteMalla::AltaParte()
{
    BuffersPartes& b = Buffers();
    if (b.vivas++ != 0) return;
    static constexpr uint32_t kDesnudo[2] = {0, 0};
    for (int32_t i = 0; i < kMaxArbol; ++i) {
        ConjuntoMalla& c = b.conjuntos[i];
        const uint32_t nodos = i == 0 ? 100 : 60, vertices = i == 0 ? 500 : 300;
        c.pose.Crea(nodos, kDesnudo);
        c.proyeccion.Crea(vertices, nodos, false);
        c.sombra.Crea(vertices, nodos, false);
    }
}

void GEParteMalla::BajaParte()
{
    BuffersPartes& b = Buffers();
    if (b.vivas <= 0 || --b.vivas != 0) return;
    for (ConjuntoMalla& c : b.conjuntos) {
        c.pose.Libera();
        c.proyeccion.Libera();
        c.sombra.Libera();
    }
}

int32_t GEParteMalla::GetPartesVivas() { return Buffers().vivas; }

void GEParteMalla::ApartaImagen(int32_t v, GEImagenRLE16& imagen)
{
    if (!IsVistaValida(v)) return;
    if (repeticion == nullptr) repeticion.reset(new (std::nothrow) Repeticion);
    if (repeticion == nullptr) return;
    repeticion->imagenes[v].Libera();
    repeticion->imagenes[v].Intercambia(imagen);
}

bool GEParteMalla::Renderiza(const ContextoVista& contexto, int32_t vista, int32_t L, int32_t X, int32_t Y,
                             float profundidad, GEEntradaAnimCache& entrada, GEControlModelo* controlRaiz)
{
    // Whatever this render ends in, the picture set aside is not taken back unless it matches.
    struct Apartada {
        Repeticion* r;
        int32_t v;
        bool tomada = false;
        ~Apartada()
        {
            if (r == nullptr || tomada) return;
            r->imagenes[v].Libera();
            r->huellas[v].clear();
        }
    } apartada{tipoCache == GEAnimCache::POR_VISTA && IsVistaValida(vista) ? repeticion.get() : nullptr, vista};

    const GETransformacion& t = *contexto.transformacion;
    const GEParametrosMalla& poseRaiz = *modelo.pose;
    const float s = GetZoom() / float(1 << L);
    const float raiz[3] = {float(X), float(Y), profundidad};
    auto relativo = [&](const float mundo[3], float salida[3]) {
        ProyectaPunto(t, mundo, salida);
        for (int i = 0; i < 3; ++i) salida[i] = (salida[i] - raiz[i]) * s;
    };

    // a. The clip shape: a sphere wins over a box.
    Caja caja;
    RecorteMalla recorte;
    if (poseRaiz.tieneEsfera) {
        recorte.tipo = RecorteMalla::ESFERA;
        relativo(poseRaiz.centroEsfera, recorte.puntos[0]);
        recorte.radio = poseRaiz.radioEsfera;
        const float mitad = float(poseRaiz.radioEsfera + 1) * s;
        for (float signo : {-1.0f, 1.0f}) {
            const float esquina[3] = {recorte.puntos[0][0] + signo * mitad, recorte.puntos[0][1] + signo * mitad,
                                      recorte.puntos[0][2] + signo * mitad};
            caja.Anade(esquina);
        }
    } else if (poseRaiz.tieneCaja) {
        recorte.tipo = RecorteMalla::CAJA;
        for (int k = 0; k < 4; ++k) {
            float* p = recorte.puntos[k];
            relativo(poseRaiz.cajaRecorte[k], p);
            // With the clip display on, the box grows 20 pixels around every point but the first.
            const float margen = VerRecortes && k > 0 ? 20.0f : 0.0f;
            const float a[3] = {p[0] - margen, p[1] - margen, p[2]}, b[3] = {p[0] + margen, p[1] + margen, p[2]};
            caja.Anade(a);
            caja.Anade(b);
        }
        const float* p0 = recorte.puntos[0];
        const float* p1 = recorte.puntos[1];
        const float* p3 = recorte.puntos[3];
        if ((p3[0] - p0[0]) * (p1[1] - p0[1]) - (p1[0] - p0[0]) * (p3[1] - p0[1]) < 0.0f) return false;
    }

    // b. Pose and project the root, then every linked mesh depth first, each in its buffer set.
    Visita visitas[kMaxArbol] = {};
    int32_t numVisitas = 0, siguienteConjunto = 0;
    BuffersPartes& b = Buffers();
    auto visita = [&](auto&& self, GEParteMalla* p, GEObjetoGrafico* objeto) -> void {
        if (p->modelo.malla == nullptr || p->modelo.pose == nullptr || p->modelo.malla->GetModelo() == nullptr) return;
        if (siguienteConjunto >= kMaxArbol) return;
        const int32_t k = siguienteConjunto++;
        // A hidden linked object keeps its set number and draws nothing, nor do its links.
        if (objeto != nullptr && objeto->IsOculto()) return;
        ConjuntoMalla& conjunto = b.conjuntos[k];
        Visita& v = visitas[numVisitas];
        v.parte = p;
        v.conjunto = k;
        v.params = *p->modelo.pose;
        v.params.escala *= s;
        v.control = p == this ? controlRaiz : p->controlador;
        v.proyectada = v.sombraProyectada = false;
        float origen[3];
        relativo(p->posicion, origen);
        GETransformacion tm;
        tm.Inicializa(int32_t(uint32_t(contexto.rotacion) - uint32_t(p->angulo)), contexto.inclinacion, origen);
        GEMalla& malla = *p->modelo.malla;
        if (malla.CalculaPose(&v.params, conjunto.pose, v.control, v.params.pieza, p->desplazamiento) == 0) {
            p->bytesTipo[0] = 0;
            GEPerspectivaMalla perspectiva;
            perspectiva.angulo = p->angulo;
            for (int i = 0; i < 3; ++i) {
                perspectiva.desplazamiento[i] = std::bit_cast<float>(p->parametros[i]);
                perspectiva.centro[i] = std::bit_cast<float>(p->palabrasTipo[i]);
            }
            perspectiva.activa = p->bytesTipo[1];
            perspectiva.focal = kFocal;
            v.proyectada = v.params.pieza >= 0 &&
                           malla.Proyecta(&conjunto.pose, conjunto.proyeccion, v.params.pieza, tm, &perspectiva) == 0;
            v.sombraProyectada =
                v.params.piezaSombra >= 0 && malla.ProyectaSombra(v.params, &conjunto.pose, conjunto.sombra,
                                                                  v.params.piezaSombra, tm, &perspectiva) == 0;
            conjunto.transformacion = tm;
            if (v.proyectada) caja.Anade(conjunto.proyeccion);
            if (v.sombraProyectada) caja.Anade(conjunto.sombra);
            ++numVisitas;
        }
        for (uint32_t i = 0; i < p->numEnlaces; ++i) {
            GEParteMalla* hija = p->enlaces[i].parte;
            if (hija == nullptr) continue;
            hija->SetIluminacion(p->iluminacion);
            self(self, hija, p->enlaces[i].objeto);
        }
    };
    visita(visita, this, nullptr);

    // c. The depth entries quantised to the box; the picture set aside taken back when every
    // byte the drawing reads is what its render read (no clip shape, no moving textures).
    if (IsRetenida() || caja.vacia) return true;
    const bool opcion = IsOpcionQuitaAdaptativo();
    const bool conProfundidad = byteAnimador || numEnlaces > 0 || contexto.nivelDetalleMalla <= 1 ||
                                poseRaiz.tieneEsfera || poseRaiz.tieneCaja || poseRaiz.usaNivel || calidad || opcion;
    for (int32_t i = 0; i < numVisitas; ++i) {
        Visita& v = visitas[i];
        if (!v.proyectada) continue;
        ConjuntoMalla& conjunto = b.conjuntos[v.conjunto];
        GEMalla& malla = *v.parte->modelo.malla;
        const int32_t r = v.params.usaNivel ? malla.CuantizaProfundidadNivel(caja.minimo, caja.maximo, conjunto.pose,
                                                                             conjunto.proyeccion, v.params.pieza)
                                            : malla.CuantizaProfundidad(caja.minimo, caja.maximo, conjunto.pose,
                                                                        conjunto.proyeccion, v.params.pieza);
        if (r != 0) v.proyectada = false;
    }
    bool repetible = tipoCache == GEAnimCache::POR_VISTA && IsVistaValida(vista) &&
                     recorte.tipo == RecorteMalla::NINGUNO && GEDestinoMalla::HayGlobales();
    Huella huella(HuellaActual());
    if (repetible) {
        huella.Anade(L);
        huella.Anade(conProfundidad);
        huella.Anade(calidad != 0 || opcion);
        huella.Anade(contexto.nivelDetalleMalla);
        huella.Anade(caja.minimo);
        huella.Anade(caja.maximo);
        huella.Anade(numVisitas);
        for (int32_t i = 0; i < numVisitas && repetible; ++i) {
            const Visita& v = visitas[i];
            const GEMalla& malla = *v.parte->modelo.malla;
            const GestorMateriales* materiales = malla.GetMateriales();
            repetible = v.control == nullptr || !v.control->TieneDesplazamientos();
            huella.Anade(v.parte);
            huella.Anade(v.conjunto);
            huella.Anade(&malla);
            huella.Anade(v.control);
            huella.Anade(v.parte->iluminacion);
            huella.Anade(v.params);
            huella.Anade(materiales);
            huella.Anade(materiales != nullptr ? materiales->GetNumMateriales() : 0);
            huella.Anade(materiales != nullptr && materiales->IsEntrelazado());
            huella.Anade(v.proyectada);
            huella.Anade(v.sombraProyectada);
            const ConjuntoMalla& conjunto = b.conjuntos[v.conjunto];
            if (v.proyectada) huella.AnadeVertices(conjunto.proyeccion, *malla.GetModelo(), v.params.pieza);
            if (v.sombraProyectada) huella.AnadeVertices(conjunto.sombra, *malla.GetModelo(), v.params.piezaSombra);
        }
    }
    if (repetible && apartada.r != nullptr && apartada.r->imagenes[vista].GetAncho() > 0 &&
        apartada.r->huellas[vista] == HuellaActual()) {
        entrada.imagen.Libera();
        entrada.imagen.Intercambia(apartada.r->imagenes[vista]);
        apartada.tomada = true;
        entrada.pintada = 1;
        return true;
    }

    // d. Size the target to the box and draw every mesh into it.
    GEDestinoMalla destino;
    if (GEMalla::AjustaDestino(caja.minimo, caja.maximo, destino, conProfundidad) != 0) {
        entrada.imagen.Libera();
        return true;
    }
    for (int32_t i = 0; i < numVisitas; ++i) {
        Visita& v = visitas[i];
        ConjuntoMalla& conjunto = b.conjuntos[v.conjunto];
        GEMalla& malla = *v.parte->modelo.malla;
        if (!v.proyectada && !v.sombraProyectada) continue;
        malla.Pinta(v.parte->iluminacion, &v.params, &conjunto.proyeccion, &conjunto.sombra, destino,
                    v.proyectada ? v.params.pieza : -1, v.sombraProyectada ? v.params.piezaSombra : -1,
                    calidad != 0 || opcion, v.control, contexto.nivelDetalleMalla);
    }

    // e. Carve the clip shape into the depth entries.
    if (recorte.tipo != RecorteMalla::NINGUNO) TallaRecorte(destino, recorte, caja.minimo, caja.maximo, t);

    // f, g. Convert; a picture that could not be made leaves the entry to be rendered again.
    if (destino.CopiaAImagen(&entrada.imagen, poseRaiz.umbralBase - L) == 0) entrada.imagen.Libera();
    destino.Reinicia();
    if (entrada.imagen.GetAncho() == 0) return true;
    if (tipoCache == GEAnimCache::COMPARTIDA && !entrada.imagen.IsBloqueReserva() &&
        entrada.imagen.GetTamBloque() < 3500) {
        imagenPequena = 1;
        return true;
    }
    entrada.pintada = 1;
    // Made from these bytes: the next render of the view may take it back.
    if (repetible) {
        if (repeticion == nullptr) repeticion.reset(new (std::nothrow) Repeticion);
        if (repeticion != nullptr) {
            apartada.r = repeticion.get();
            apartada.r->imagenes[vista].Libera();
            apartada.r->huellas[vista].swap(HuellaActual());
            apartada.tomada = true;
        }
    }
    return true;
}
