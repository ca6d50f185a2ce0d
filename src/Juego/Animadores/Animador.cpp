#include "Juego/Animadores/Animador.h"

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/ControlModelo3d.h"
#include "base/AngulosBinarios.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Animadores/AnimadorDeBicho.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "base/ArrayPuntos.h"
#include "data/NodoDatos.h"

#include <cmath>
#include <cstring>

namespace {

ServiciosAnimador s_porDefecto;
ServiciosAnimador* s_servicios = &s_porDefecto;

bool IsFijada(const Vector3D& v) { return v.x != Animador::kSinFijar; }

}  // namespace

ServiciosAnimador& GetServiciosAnimador() { return *s_servicios; }
void PonServiciosAnimador(ServiciosAnimador* s) { s_servicios = s != nullptr ? s : &s_porDefecto; }

CapasVista* ServiciosAnimador::GetCapas(int32_t i)
{
    Escenario* e = GetEscenario(i);
    return e != nullptr && e->vista != nullptr ? e->vista->GetCapas() : nullptr;
}

bool ServiciosAnimador::IsEscenarioMostrado(int32_t i)
{
    Escenario* e = GetEscenario(i);
    return e != nullptr && e->mostrado != 0;
}

GEDirectorioAnims* ServiciosAnimador::GetDirectorioAnims() { return GetDirectorioAnimsMundoEnCurso(); }

int32_t ServiciosAnimador::GetTipoComportamiento(const Bicho* b) { return b != nullptr ? GetTipoComporBicho(b) : 0; }

GeometriaEscenario* ServiciosAnimador::GetGeometria(int32_t i) { return GetGeometriaEscenarioMundoEnCurso(i); }

GEEscenarioEfectos* ServiciosAnimador::GetEscenarioEfectos(int32_t i)
{
    Escenario* e = GetEscenario(i);
    return e != nullptr && e->vista != nullptr ? e->vista->GetGrafico() : nullptr;
}

int32_t ServiciosAnimador::AnadeEfecto(GEEfecto* efecto)
{
    // The world always takes it (it deletes it itself when it cannot keep it).
    return AnadeEfectoGraficoMundoEnCurso(efecto) ? 0 : 1;
}

Animador::Animador() { configurado = 0; }

Animador::~Animador()
{
    // Also unconfigured: a failed configuration or load has already released everything.
    LiberaTodo();
}

CapasVista* Animador::GetCapas() const { return GetServiciosAnimador().GetCapas(escenario); }

Animador* Animador::AnimadorDe(const Bicho* b) { return b != nullptr ? GetAnimadorBicho(b) : nullptr; }

const DefAnimacion* Animador::GetDefinicion(int32_t animacion) const
{
    if (representacion == nullptr || animacion < 0 || animacion >= kNumAnimaciones) return nullptr;
    return representacion->GetDefAnimacion(animacion);
}

int32_t Animador::GetCapaPedida() const
{
    if (enCapa4) return 4;
    if (enCapa3) return 3;
    if (enCapaPreferente) return 1;
    if (enCapa2) return 2;
    return 0;
}

void Animador::Inicializa()
{
    flagBase = 1;
    mantenSangre = 0;
    resaltadoVistas = 0;
    numFrames = 1.0f;
    anguloAnterior = 0;
    posAnterior = {};
    visible = 1;
    poligonoAnterior = poligono = nullptr;
    angulo = 0;
    posicion = {};
    identidadDueno = nullptr;
    modelo.reset();
    configurado = 0;
    tipoMarcador = tipoIcono = 0;
    flasheo = 0;
    colorFlasheo = 0;
    representacion = nullptr;
    objetoPrincipal = objetoSombra = nullptr;
    parteSombra = parteModelo = nullptr;
    animacionActual = -1;
    definicionActual = nullptr;
    enganchadoA = portado = portador = nullptr;
    activo = 1;
    conSombra = 0;
    posReferenciaFija = posOrdenFija = posReferenciaForzada = {kSinFijar, 0.0f, 0.0f};
    posOrdenForzada = {};
    hayPosOrdenForzada = hayPosReferenciaForzada = hayAnguloVisualForzado = 0;
    escenario = 0;
    dueno = nullptr;
    anguloVisual = 0;
    nombreRepresentacion.clear();
    tieneNombre = 0;
    fraccionManual = 0.0f;
    animacionRecienPuesta = animacionCambiada = 0;
    geometriaAspecto = 0;
    geometriaForzada = 0;
    std::memset(enZonaSombraAlternativa, 0, sizeof enZonaSombraAlternativa);
    motionBlurCorriendo = 0;
    enCapaPreferente = capaPreferenteFija = enCapa3 = capa3Fija = enCapa4 = capa4Fija = enCapa2 = capa2Fija = 0;
    aspectoActual = 0;
    aspectoFijo = 0;
    reproductor.reset();
    pasoBurbujas = {};
    cuentaBurbujas = 50;
    inicioPendienteCargado = 0;
    // An absent parameter leaves blood allowed.
    sangre = GetServiciosAnimador().GetParametro("NO_QUIERO_SANGRE") ? 0 : 1;
}

void Animador::Libera()
{
    if (!configurado) return;
    LiberaTodo();
    configurado = 0;
}

void Animador::CreaObjetoPrincipal()
{
    CapasVista* capas = GetCapas();
    if (capas == nullptr || objetoPrincipal != nullptr) return;
    objetoPrincipal = capas->CreaObjetoEnCapa(GetCapaPedida());
}

int32_t Animador::Configura(const void* identidad, const NodoDatos* nodo, int32_t escenarioNuevo, bool sombra)
{
    Libera();
    Inicializa();
    escenario = escenarioNuevo;
    identidadDueno = identidad;
    conSombra = sombra ? 1 : 0;
    if (nodo != nullptr && nodo->GetBool("ORDENACION_PREFERENTE", false)) enCapaPreferente = capaPreferenteFija = 1;
    CreaObjetoPrincipal();
    motionBlurCorriendo = nodo != nullptr && nodo->GetBool("MOTIONBLUR_CORRIENDO", false) ? 1 : 0;
    enganchadoA = nullptr;
    if (objetoPrincipal == nullptr) {
        // No view: configured without graphics.
        configurado = 1;
        return 0;
    }
    const NodoDatos* vol = nodo != nullptr ? nodo->GetHijo("VOL") : nullptr;
    const NodoDatos* anim = nodo != nullptr ? nodo->GetHijo("ANIM") : nullptr;
    char nombre[261] = {};
    if (anim != nullptr) anim->ValorCadena(nombre, sizeof nombre);
    if (vol == nullptr || LeeVolumen(vol) != 0 || anim == nullptr || CargaRepresentacion(nombre) != 0) {
        LiberaTodo();
        return 1;
    }
    configurado = 1;
    return 0;
}

int32_t Animador::LeeVolumen(const NodoDatos* vol)
{
    const NodoDatos* forma = vol->GetHijoIndice(0);
    if (forma == nullptr) return 1;
    char nombre[256] = "Desconocido";
    forma->ValorCadena(nombre, sizeof nombre);
    const NodoDatos* parametros = vol->GetHijoIndice(1);
    if (std::strcmp(nombre, "Cilindro") == 0) return LeeCilindro(parametros);
    if (std::strcmp(nombre, "Poligono") == 0) return LeePoligono(parametros);
    return 1;
}

int32_t Animador::LeeCilindro(const NodoDatos* p)
{
    const float altura = p != nullptr ? p->GetFloat("ALTURA", 0.0f) : 0.0f;
    const float radio = p != nullptr ? p->GetFloat("RADIO", 0.0f) : 0.0f;
    SetCilindroOrden(radio, altura);
    return 0;
}

int32_t Animador::LeePoligono(const NodoDatos* p)
{
    const NodoDatos* vertices = p != nullptr ? p->GetHijo("VERTICES") : nullptr;
    if (vertices == nullptr || vertices->GetNumHijos() < 1) return 1;
    ArrayPuntos puntos;
    if (puntos.Redimensiona(uint32_t(vertices->GetNumHijos())) != 0) return 1;
    for (uint32_t i = 0; i < puntos.cuenta; ++i) {
        const NodoDatos* v = vertices->GetHijoIndice(int32_t(i));
        const NodoDatos* x = v != nullptr ? v->GetHijoIndice(0) : nullptr;
        const NodoDatos* y = v != nullptr ? v->GetHijoIndice(1) : nullptr;
        puntos.puntos[i] = {x != nullptr ? x->ValorFloat() : 0.0f, y != nullptr ? y->ValorFloat() : 0.0f};
    }
    if (!puntos.OrientaAntihorario()) return 1;
    SetPoligonoOrden(int32_t(puntos.cuenta), puntos.puntos, 0.0f);
    if (p->GetHijo("ALTURA") != nullptr) SetAlturaOrden(p->GetFloat("ALTURA", 0.0f));
    if (const NodoDatos* tapa = p->GetHijo("TAPA")) {
        if (tapa->GetNumHijos() != 3) return 1;
        Vector3D q[3];
        for (int32_t i = 0; i < 3; ++i) {
            const NodoDatos* t = tapa->GetHijoIndice(i);
            float c[3] = {};
            for (int32_t k = 0; k < 3 && t != nullptr; ++k)
                if (const NodoDatos* h = t->GetHijoIndice(k)) c[k] = h->ValorFloat();
            q[i] = {c[0], c[1], c[2]};
        }
        const Vector3D u{q[1].x - q[0].x, q[1].y - q[0].y, q[1].z - q[0].z};
        const Vector3D w{q[2].x - q[1].x, q[2].y - q[1].y, q[2].z - q[1].z};
        const float n[3] = {u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
        const float plano[4] = {n[0], n[1], n[2], -(n[0] * q[0].x + n[1] * q[0].y + n[2] * q[0].z)};
        SetEcuacionOrden(plano);
    }
    return 0;
}

int32_t Animador::ConfiguraPorNombre(int32_t escenarioNuevo, const char* nombre, float radio, float altura, bool sombra)
{
    Libera();
    Inicializa();
    escenario = escenarioNuevo;
    conSombra = sombra ? 1 : 0;
    CreaObjetoPrincipal();
    if (objetoPrincipal != nullptr && CargaRepresentacion(nombre) == 0) {
        CreaParteModelo();
        SetCilindroOrden(radio, altura);
        configurado = 1;
        return 0;
    }
    LiberaTodo();
    return 1;
}

int32_t Animador::ConfiguraConLista(int32_t escenarioNuevo, const char* nombre, int32_t n, const Punto2D* puntos,
                                    float altura, bool sombra)
{
    Libera();
    Inicializa();
    escenario = escenarioNuevo;
    conSombra = sombra ? 1 : 0;
    CreaObjetoPrincipal();
    if (objetoPrincipal != nullptr) SetPoligonoOrden(n, puntos, altura);
    if (objetoPrincipal != nullptr && CargaRepresentacion(nombre) == 0) {
        configurado = 1;
        return 0;
    }
    LiberaTodo();
    return 1;
}

void Animador::CreaParteModelo()
{
    if (parteModelo != nullptr || objetoPrincipal == nullptr) return;
    auto parte = std::make_unique<GEParteMalla>();
    parte->Crea();
    if (representacion != nullptr) parte->byteAnimador = representacion->siempreUsaZBuffer ? 1 : 0;
    if (objetoPrincipal->SetNumPartes(kRanurasPrincipal) != 0) return;
    if (objetoPrincipal->SetParte(parte.get(), kRanuraModelo) != 0) return;
    parteModelo = parte.release();
}

int32_t Animador::CargaRepresentacion(const char* nombre)
{
    BibliotecaRepresentaciones* biblioteca = GetServiciosAnimador().GetBiblioteca();
    Representacion* r = biblioteca != nullptr && nombre != nullptr ? biblioteca->GetRepresentacion(nombre) : nullptr;
    if (r == nullptr) return 1;
    nombreRepresentacion = r->GetNombre();
    tieneNombre = 1;
    representacion = r;
    Bicho* enganche = enganchadoA;
    if (enganche != nullptr) Desengancha();
    CreaParteModelo();
    if (flasheo) {
        flasheo = 0;
        ActivaFlasheo(colorFlasheo);
    }
    std::unique_ptr<ModeloBicho> nuevo(CreaModelo(r, conSombra != 0, biblioteca->GetDirectorioAnims()));
    float fraccion = 0.0f;
    if (modelo != nullptr) {
        if (nuevo != nullptr && (modelo->GetCambios() & ModeloBicho::kCorte)) {
            // The clipping quad goes over to the new model.
            nuevo->SetCuadCorte(modelo->GetCuadCorte());
        }
        if (modelo->GetAnimacion3d() != nullptr) fraccion = modelo->GetAnimacion3d()->GetFraccion();
    }
    modelo = std::move(nuevo);
    if (modelo != nullptr)
        modelo->SetIluminacionEscenario(GetServiciosAnimador().GetEscenario(escenario),
                                        enZonaSombraAlternativa[0] != 0);
    if (tipoIcono != 0) SetIcono(tipoIcono);
    if (tipoMarcador != 0) SetMarcador(tipoMarcador);
    if (enganche != nullptr) EnganchaABicho(enganche);
    const DefAnimacion* def = GetDefinicion(animacionActual);
    if (animacionActual >= 0 && def != nullptr) {
        LanzaAnimacion(animacionActual, true, false, 0, false, float(def->numFrames) * fraccion, 1);
    } else {
        constexpr int32_t indices[] = {ANIM_QUIETO_DE_PIE, ANIM_QUIETO, ANIM_BASE};
        int32_t elegida = -1;
        for (int32_t i : indices)
            if (elegida < 0 && GetDefinicion(i) != nullptr) elegida = i;
        if (elegida < 0) elegida = r->GetPrimeraAnimacion();
        if (elegida >= 0) LanzaAnimacion(elegida, true, false, 0, false, -1.0f, 1);
    }
    if (resaltadoVistas && objetoPrincipal != nullptr) {
        objetoPrincipal->SetEstadoVistas(GEObjetoGrafico::VISTA_IGUAL);
        resaltadoVistas = 0;
    }
    if (r->factorCorpulencia != -1.0f && modelo != nullptr) modelo->SetEscala(r->factorCorpulencia);
    return 0;
}

void Animador::Coloca(uint32_t a, float x, float y, float z, PoligonoMapa* p, int32_t e)
{
    ColocaGraficos(a, x, y, z, p, e, false);
}

void Animador::Actualiza(PoligonoMapa* p, uint32_t a, float x, float y, float z, bool forzar)
{
    if (portador != nullptr && !forzar) return;
    if (activo) {
        const int32_t frame = GetServiciosAnimador().GetFrameMision();
        visible = (objetoPrincipal != nullptr && objetoPrincipal->frame == frame) ||
                          (objetoSombra != nullptr && objetoSombra->frame == frame)
                      ? 1
                      : 0;
        poligono = p;
        angulo = a;
        posicion = {x, y, z};
        if (Animador* carga = AnimadorDe(portador)) {
            const int32_t i = GetAnimacionPortado(carga->animacionActual);
            if (i != -1 && i != animacionActual) LanzaAnimacion(i, false, false, 0, true, -1.0f, 1);
            if (definicionActual != nullptr && definicionActual->TieneFlag(DEF_AVANZAR_CON_ANIMACION_ENGANCHE) &&
                objetoPrincipal != nullptr && carga->objetoPrincipal != nullptr)
                objetoPrincipal->angulo = carga->objetoPrincipal->angulo;
        }
        if (definicionActual != nullptr && definicionActual->TieneFlag(DEF_ALIAS_TOTAL)) SetAliasModelo(8000);
        ActualizaEstado();
        ActualizaEfectos();
        animacionRecienPuesta = 0;
        anguloAnterior = angulo;
        if (visible) {
            if (modelo != nullptr && modelo->IsSecundariaActiva()) modelo->AvanzaPoseSecundaria();
            if (tipoMarcador == 1 || tipoMarcador == 2) ActualizaMarcador();
            if (tipoIcono != 0) ActualizaIcono();
            posAnterior = posicion;
            poligonoAnterior = poligono;
            if (portado != nullptr) {
                if (Animador* llevado = AnimadorDe(portado))
                    llevado->Actualiza(GetPoligonoBicho(portado), GetAnguloBicho(portado), GetPosicionBicho(portado).x,
                                       GetPosicionBicho(portado).y, GetPosicionBicho(portado).z, true);
            }
        }
    }
}

void Animador::ActualizaEfectos()
{
    if (parteLlamarada != nullptr || parteCuerpoEnLlamas != nullptr) ActualizaFuego();
    if (sangre && parteSangre != nullptr) ActualizaSangre();
    const DefAnimacion* def = definicionActual;
    if (def == nullptr) return;
    if (def->TieneFlag(DEF_BURBUJAS | DEF_BURBUJAS_SUPERFICIE) || parteBurbujas != nullptr ||
        emisorBurbujasSuperficie != nullptr)
        ActualizaBurbujas();
    if (def->TieneFlag(DEF_SOPLETE) || emisorSoplete != nullptr) ActualizaSoplete();
    if (def->TieneFlag(DEF_CHAPOTEO | DEF_CHAPOTEO_REMAR | DEF_CHAPOTEO_ORILLA) || emisorChapoteo != nullptr ||
        emisorRemo != nullptr || emisorOrilla != nullptr)
        ActualizaChapoteos();
    if (def->TieneFlag(DEF_HUMO_TABACO) ? GetServiciosAnimador().IsEfectosEscenario(escenario) : emisorHumo != nullptr)
        ActualizaHumo();
}

void Animador::ActualizaSiVisible(uint32_t a, float x, float y, float z, PoligonoMapa* p, int32_t e)
{
    if (GetServiciosAnimador().IsEscenarioMostrado(e)) Coloca(a, x, y, z, p, e);
}

void Animador::ColocaGraficos(uint32_t a, float x, float y, float z, PoligonoMapa* p, int32_t e, bool forzar)
{
    Animador* actual = this;
    Bicho* siguiente = nullptr;
    while (actual != nullptr && (actual->portador == nullptr || forzar)) {
        actual->ColocaUno(a, x, y, z, p, e);
        siguiente = actual->portado;
        actual = AnimadorDe(siguiente);
        if (actual == nullptr || siguiente == nullptr) break;
        a = GetAnguloBicho(siguiente);
        x = GetPosicionBicho(siguiente).x;
        y = GetPosicionBicho(siguiente).y;
        z = GetPosicionBicho(siguiente).z;
        p = GetPoligonoBicho(siguiente);
        e = GetEscenarioBicho(siguiente);
        forzar = true;
    }
}

void Animador::ColocaUno(uint32_t a, float x, float y, float z, PoligonoMapa* p, int32_t e)
{
    if (activo && objetoPrincipal != nullptr) {
        Vector3D orden{x, y, z}, referencia{x, y, z};
        uint32_t visual = a;
        Animador* carga = AnimadorDe(portador);
        const DefAnimacion* def = definicionActual;
        if (carga != nullptr && def != nullptr && def->TieneFlag(DEF_AVANZAR_CON_ANIMACION_ENGANCHE) &&
            carga->objetoPrincipal != nullptr)
            visual = uint32_t(carga->objetoPrincipal->angulo);
        float origen[3] = {0.0f, 0.0f, 0.0f};
        if (def != nullptr) {
            if (def->TieneFlag(DEF_FIJAR_POS_ORD)) {
                if (!IsFijada(posOrdenFija)) posOrdenFija = {x, y, z};
            } else {
                posOrdenFija = {kSinFijar, 0.0f, 0.0f};
            }
            if (def->TieneFlag(DEF_FIJAR_POS_REF)) {
                if (!IsFijada(posReferenciaFija)) posReferenciaFija = {x, y, z};
            } else {
                posReferenciaFija = {kSinFijar, 0.0f, 0.0f};
            }
            if (animacionCambiada) {
                if (def->TieneFlag(DEF_ACTUALIZA_POS_ORD_CON_POS_REL_GEN)) {
                    const double m = double(uint32_t(a + def->anguloPosRelGen)) * (6.283185307179586 / 4294967296.0);
                    posOrdenFija.x += float(std::cos(m) * def->distanciaPosRelGen);
                    posOrdenFija.y += float(std::sin(m) * def->distanciaPosRelGen);
                    posOrdenFija.z += def->alturaPosRelGen;
                }
                if (def->TieneFlag(DEF_FIJAR_ANGULO_VISUAL_DINAMICO)) anguloVisual = a;
            }
            if (def->TieneFlag(DEF_FIJAR_POS_ORD)) orden = posOrdenFija;
            if (hayPosOrdenForzada) orden = posOrdenForzada;
            if (def->TieneFlag(DEF_FIJAR_POS_REF)) referencia = posReferenciaFija;
            if (hayPosReferenciaForzada) referencia = posReferenciaForzada;
            if (def->TieneFlag(DEF_FIJAR_ANGULO_VISUAL_DINAMICO) || hayAnguloVisualForzado) visual = anguloVisual;
            if (def->TieneFlag(DEF_ORIGEN)) std::memcpy(origen, def->origen, sizeof origen);
        } else {
            if (hayPosOrdenForzada) orden = posOrdenForzada;
            if (hayPosReferenciaForzada) referencia = posReferenciaForzada;
            if (hayAnguloVisualForzado) visual = anguloVisual;
        }
        GEObjetoGrafico& o = *objetoPrincipal;
        std::memcpy(o.desplazamiento, origen, sizeof origen);
        o.posicionDibujo[0] = orden.x;
        o.posicionDibujo[1] = orden.y;
        o.posicionDibujo[2] = orden.z;
        o.posicionReferencia[0] = referencia.x;
        o.posicionReferencia[1] = referencia.y;
        o.posicionReferencia[2] = referencia.z;
        o.angulo = int32_t(visual);
        (void)p;
        (void)e;
        EntregaPose(modelo.get());
    }
    animacionCambiada = 0;
}

void Animador::SetActivo(bool activoNuevo)
{
    if (objetoPrincipal != nullptr) {
        if (activoNuevo)
            objetoPrincipal->flags &= ~GEObjetoGrafico::OCULTO;
        else
            objetoPrincipal->flags |= GEObjetoGrafico::OCULTO;
    }
    if (objetoSombra != nullptr) {
        if (activoNuevo)
            objetoSombra->flags &= ~GEObjetoGrafico::OCULTO;
        else
            objetoSombra->flags |= GEObjetoGrafico::OCULTO;
    }
    // The transient effects go in both directions; the animation asks for them again.
    QuitaEfectosTransitorios();
    if (objetoPrincipal != nullptr) objetoPrincipal->SetParte(nullptr, kRanuraSangre);
    activo = activoNuevo ? 1 : 0;
}

void Animador::CambiaEscenario(int32_t nuevo, PoligonoMapa* p)
{
    if (nuevo == escenario) return;
    ServiciosAnimador& s = GetServiciosAnimador();
    CapasVista* viejas = s.GetCapas(escenario);
    CapasVista* nuevas = s.GetCapas(nuevo);
    if (viejas == nullptr || nuevas == nullptr) {
        if (parteLlamarada != nullptr) parteLlamarada->Apaga();
        return;
    }
    if (objetoPrincipal != nullptr) viejas->TrasladaObjeto(*nuevas, objetoPrincipal);
    if (objetoSombra != nullptr) viejas->TrasladaObjeto(*nuevas, objetoSombra);
    if (objetoLlamarada != nullptr) viejas->TrasladaObjeto(*nuevas, objetoLlamarada);
    for (EmisorEfectos* em : {emisorChapoteo.get(), emisorRemo.get(), emisorOrilla.get()})
        if (em != nullptr) em->CambiaEscenario(nuevo);
    escenario = nuevo;
    if (activo && objetoPrincipal != nullptr) {
        GEObjetoGrafico& o = *objetoPrincipal;
        o.posicionDibujo[0] = o.posicionReferencia[0] = posicion.x;
        o.posicionDibujo[1] = o.posicionReferencia[1] = posicion.y;
        o.posicionDibujo[2] = o.posicionReferencia[2] = posicion.z;
        uint32_t a = angulo;
        Animador* carga = AnimadorDe(portador);
        if (carga != nullptr && carga->objetoPrincipal != nullptr && definicionActual != nullptr &&
            definicionActual->TieneFlag(DEF_AVANZAR_CON_ANIMACION_ENGANCHE))
            a = uint32_t(carga->objetoPrincipal->angulo);
        o.angulo = int32_t(a);
    }
    if (modelo != nullptr) modelo->SetIluminacionEscenario(s.GetEscenario(nuevo), s.IsZonaSombraAlternativa(p));
    // A running flame jet stops in the new scenario.
    if (parteLlamarada != nullptr) parteLlamarada->Apaga();
}

void Animador::LiberaTodo()
{
    LiberaEfectos();
    if (enganchadoA != nullptr) Desengancha();
    // A carrier and what it carries let go of each other, whichever of the two goes first: the
    // one left behind keeps no link to an animator that no longer exists.
    if (portador != nullptr) SueltaPortado();
    if (Animador* carga = AnimadorDe(portado)) {
        if (carga->enganchadoA != nullptr && carga->enganchadoA == carga->portador) carga->DesenganchaDe(this);
        carga->portador = nullptr;
    }
    portado = nullptr;
    CapasVista* capas = GetCapas();
    LiberaSombra();
    if (objetoPrincipal != nullptr) {
        if (reproductor != nullptr) reproductor->SetObjeto(nullptr, kRanuraModelo, kRanuraResalte);
        if (capas != nullptr) capas->BorraObjeto(objetoPrincipal);
    }
    objetoPrincipal = nullptr;
    parteModelo = nullptr;
    nombreRepresentacion.clear();
    tieneNombre = 0;
    modelo.reset();
    reproductor.reset();
    representacion = nullptr;
    definicionActual = nullptr;
}
