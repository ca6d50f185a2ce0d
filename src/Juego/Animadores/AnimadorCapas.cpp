// How the bicho's graphics stand in the scenario view besides their position: draw layers and
// the sorting reference, hooking under another bicho and the carrier links, the separate shadow,
// flashing and the per-view highlight, lighting, and the positions and angle forced on them.
#include "Juego/Animadores/Animador.h"

#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "Juego/Animadores/ControlModelo3d.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Escenarios/Escenario.h"

#include <cstring>

void Animador::MueveObjetos(int32_t capaPrincipal, int32_t capaSombra)
{
    CapasVista* capas = GetCapas();
    if (capas == nullptr) return;
    if (objetoPrincipal != nullptr && capaPrincipal >= 0) capas->CambiaCapa(objetoPrincipal, capaPrincipal);
    if (objetoSombra != nullptr && capaSombra >= 0) capas->CambiaCapa(objetoSombra, capaSombra);
}

void Animador::SetCapaPreferente(bool fija)
{
    if (!enCapaPreferente) {
        MueveObjetos(1, 1);
        enCapa2 = enCapa3 = enCapa4 = 0;
        enCapaPreferente = 1;
    }
    if (fija) capaPreferenteFija = 1;
}

void Animador::SetCapa2(bool fija)
{
    MueveObjetos(2, 2);
    enCapaPreferente = enCapa3 = enCapa4 = 0;
    enCapa2 = 1;
    if (fija) capa2Fija = 1;
}

void Animador::SetCapa3(bool fija)
{
    MueveObjetos(3, 1);
    enCapaPreferente = enCapa2 = enCapa4 = 0;
    enCapa3 = 1;
    if (fija) capa3Fija = 1;
}

void Animador::SetCapa4(bool fija)
{
    MueveObjetos(4, 1);
    enCapaPreferente = enCapa2 = enCapa3 = 0;
    enCapa4 = 1;
    if (fija) capa4Fija = 1;
}

void Animador::SetCapaSombra0() { MueveObjetos(-1, 0); }
void Animador::SetCapaSombra1() { MueveObjetos(-1, 1); }

void Animador::AplicaCambioOrden()
{
    if (enCapa3 && !enCapaPreferente) {
        MueveObjetos(0, 1);
        enCapa3 = enCapaPreferente = capaPreferenteFija = 0;
    } else if (enCapa3 && enCapaPreferente) {
        enCapaPreferente = capaPreferenteFija = 0;
    } else if (enCapaPreferente) {
        MueveObjetos(0, 1);
        enCapaPreferente = capaPreferenteFija = 0;
    }
}

void Animador::AplicaOrdenDefinicion()
{
    if (definicionActual != nullptr && definicionActual->TieneFlag(DEF_ORDENACION_PREFERENTE))
        SetCapaPreferente(false);
    else
        AplicaCambioOrden();
}

// ---- Sorting reference ----

void Animador::SetCilindroOrden(float radio, float altura)
{
    if (objetoPrincipal != nullptr) objetoPrincipal->GetReferencia().SetPunto(radio, altura);
}

void Animador::SetPoligonoOrden(int32_t n, const Punto2D* puntos, float altura)
{
    if (objetoPrincipal == nullptr || n < 1 || puntos == nullptr) return;
    GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
    const float plano[4] = {0.0f, 0.0f, 1.0f, -altura};
    if (r.SetPlano(uint32_t(n), plano) != 0) return;
    std::memcpy(r.GetVertices(), puntos, sizeof(Punto2D) * size_t(n));
    r.SetAltura(altura);
}

void Animador::SetAlturaOrden(float altura)
{
    if (objetoPrincipal != nullptr) objetoPrincipal->GetReferencia().SetAltura(altura);
}

bool Animador::GetRadioOrden(float& radio) const
{
    if (objetoPrincipal == nullptr || objetoPrincipal->GetReferencia().GetTipo() != GEReferenciaOrden::TIPO_PUNTO)
        return false;
    radio = objetoPrincipal->GetReferencia().GetRadio();
    return true;
}

bool Animador::SetRadioOrden(float radio)
{
    if (objetoPrincipal == nullptr || radio <= 0.0f) return false;
    GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
    if (r.GetTipo() != GEReferenciaOrden::TIPO_PUNTO) return false;
    r.SetPunto(radio, r.GetAltura());
    return true;
}

void Animador::SetRectanguloOrden(float altura, float x0, float x1, float y1, float y0)
{
    if (altura <= 0.0f) return;
    const Punto2D p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    SetPoligonoOrden(4, p, altura);
}

void Animador::SetEcuacionOrden(const float plano[4])
{
    if (objetoPrincipal == nullptr) return;
    GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
    if (r.GetTipo() == GEReferenciaOrden::TIPO_CONTORNO) r.SetEcuacion(plano[0], plano[1], plano[2], plano[3]);
}

void Animador::SetEscalaOrden(float f)
{
    if (objetoPrincipal == nullptr) return;
    GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
    if (r.GetTipo() != GEReferenciaOrden::TIPO_CONTORNO) return;
    Punto2D* v = r.GetVertices();
    for (uint32_t i = 0; i < r.GetNumVertices(); ++i) v[i] = {v[i].x * f, v[i].y * f};
    r.SetAltura(-(f * r.GetPlano()[3]));
}

void Animador::EscalaVolumen(float f)
{
    if (objetoPrincipal == nullptr) return;
    GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
    if (r.GetTipo() != GEReferenciaOrden::TIPO_CONTORNO) return;
    Punto2D* v = r.GetVertices();
    for (uint32_t i = 0; i < r.GetNumVertices(); ++i) v[i] = {v[i].x * f, v[i].y * f};
    r.SetAltura(r.GetAltura() * f);
}

// ---- Hooking and carrying ----

void Animador::EnlazaPartes(Bicho* b)
{
    Animador* otro = AnimadorDe(b);
    if (otro == nullptr || otro->parteModelo == nullptr || parteModelo == nullptr) return;
    otro->parteModelo->Enlaza(objetoPrincipal, parteModelo);
    if (otro->objetoPrincipal != nullptr) otro->objetoPrincipal->SetEstadoVistas(GEObjetoGrafico::VISTA_IGUAL);
    otro->resaltadoVistas = 0;
}

void Animador::EnganchaABicho(Bicho* b)
{
    Desengancha();
    enganchadoA = b;
    if (b == nullptr) return;
    EnlazaPartes(b);
}

void Animador::Desengancha() { DesenganchaDe(AnimadorDe(enganchadoA)); }

void Animador::DesenganchaDe(Animador* otro)
{
    if (otro != nullptr && otro->parteModelo != nullptr && parteModelo != nullptr) {
        otro->parteModelo->QuitaEnlace(parteModelo);
        if (otro->resaltadoVistas && otro->objetoPrincipal != nullptr)
            otro->objetoPrincipal->SetEstadoVistas(GEObjetoGrafico::VISTA_IGUAL);
        otro->resaltadoVistas = 0;
        if (modelo != nullptr && modelo->GetControlModelo() != nullptr) modelo->GetControlModelo()->QuitaPadre();
    }
    enganchadoA = nullptr;
}

void Animador::SetPortador(Bicho* yo, Bicho* portadorNuevo)
{
    if (Animador* otro = AnimadorDe(portadorNuevo); otro != nullptr && yo != nullptr) otro->portado = yo;
    portador = portadorNuevo;
}

void Animador::SueltaPortado()
{
    if (Animador* otro = AnimadorDe(portador)) otro->portado = nullptr;
    portador = nullptr;
}

void Animador::ConsultaMontura()
{
    // The rider's controller follows the mount through data the mount's controller publishes;
    // until mounts publish it there is nothing to follow.
}

void Animador::ReenganchaTrasCarga()
{
    if (enganchadoA != nullptr) EnlazaPartes(enganchadoA);
}

void Animador::PreparaEnMundo() { EntregaPose(modelo.get()); }

void Animador::EntregaPose(ModeloBicho* m)
{
    if (parteModelo == nullptr) return;
    GEAnimacion3d* j = m != nullptr ? m->GetAnimacion3d() : nullptr;
    ControlModelo3d* control = m != nullptr ? m->GetControlModelo() : nullptr;
    GEControlModelo* motor = control != nullptr ? control->GetControlMotor() : nullptr;
    if (j == nullptr) {
        parteModelo->modelo = {};
        parteModelo->controlador = nullptr;
        return;
    }
    if (parteSombra != nullptr) {
        // Each part gets its own copy: the body without its shadow, the shadow without the body.
        poseModelo = j->GetPose();
        poseModelo.piezaSombra = -1;
        poseSombra = j->GetPose();
        poseSombra.pieza = -1;
        parteModelo->modelo = {j->GetModelo().malla, &poseModelo};
        parteSombra->modelo = {j->GetModelo().malla, &poseSombra};
        parteSombra->controlador = motor;
    } else {
        parteModelo->modelo = j->GetModelo();
    }
    parteModelo->controlador = motor;
}

// ---- Separate shadow ----

void Animador::LiberaSombra()
{
    if (objetoSombra != nullptr) {
        objetoSombra->SetParte(nullptr, 0);
        if (CapasVista* capas = GetCapas()) capas->BorraObjeto(objetoSombra);
    }
    objetoSombra = nullptr;
    parteSombra = nullptr;
}

void Animador::SetSombraSeparada()
{
    if (!conSombra) return;
    const bool pide = definicionActual != nullptr && definicionActual->TieneFlag(DEF_SOMBRA_SEPARADA);
    if (pide && objetoSombra == nullptr) {
        CapasVista* capas = GetCapas();
        if (capas == nullptr) return;
        objetoSombra = capas->CreaObjetoEnCapa(1);
        if (objetoSombra == nullptr) return;
        objetoSombra->SetNumPartes(1);
        objetoSombra->GetReferencia().SetPunto(30.0f, 0.0f);
        auto parte = std::make_unique<GEParteMalla>();
        parte->Crea();
        if (objetoSombra->SetParte(parte.get(), 0) == 0) parteSombra = parte.release();
        objetoSombra->posicionDibujo[0] = objetoSombra->posicionReferencia[0] = posicion.x;
        objetoSombra->posicionDibujo[1] = objetoSombra->posicionReferencia[1] = posicion.y;
        objetoSombra->posicionDibujo[2] = objetoSombra->posicionReferencia[2] = posicion.z - 30.0f;
        objetoSombra->angulo = int32_t(angulo);
    } else if (!pide && objetoSombra != nullptr) {
        LiberaSombra();
    }
}

void Animador::SetPosSombra(float x, float y, float z)
{
    if (objetoSombra == nullptr) return;
    objetoSombra->posicionDibujo[0] = objetoSombra->posicionReferencia[0] = x;
    objetoSombra->posicionDibujo[1] = objetoSombra->posicionReferencia[1] = y;
    objetoSombra->posicionDibujo[2] = objetoSombra->posicionReferencia[2] = z;
    objetoSombra->angulo = int32_t(angulo);
}

void Animador::SetValorSombra(float v)
{
    if (parteSombra != nullptr) parteSombra->escala = v;
}

void Animador::SetSombraVisible(bool on)
{
    if (modelo != nullptr) modelo->SetSombraVisible(on);
}

void Animador::ActualizaZonaSombraAlternativa(PoligonoMapa* p)
{
    ServiciosAnimador& s = GetServiciosAnimador();
    const bool zona = s.IsZonaSombraAlternativa(p);
    if (modelo == nullptr) return;
    if (zona && !enZonaSombraAlternativa[0]) {
        modelo->SetIluminacionAlternativa(s.GetEscenario(escenario));
        enZonaSombraAlternativa[0] = 1;
    } else if (!zona && enZonaSombraAlternativa[0]) {
        modelo->SetIluminacionNormal(s.GetEscenario(escenario));
        enZonaSombraAlternativa[0] = 0;
    }
}

// ---- Display state ----

bool Animador::ActivaFlasheo(int32_t color)
{
    if (!GetServiciosAnimador().IsFlasheoPermitido()) return true;
    // The graphic object has no flashing of its own yet: the state is kept (and saved) for it.
    if (!flasheo) colorFlasheo = color;
    flasheo = 1;
    return true;
}

bool Animador::DesactivaFlasheo()
{
    flasheo = 0;
    return true;
}

void Animador::ActualizaPartesCadena()
{
    for (Animador* a = this; a != nullptr; a = AnimadorDe(a->enganchadoA)) {
        if (a->objetoPrincipal != nullptr) a->objetoPrincipal->InvalidaPartes();
        if (a->objetoSombra != nullptr) a->objetoSombra->InvalidaPartes();
        if (a->enganchadoA == nullptr || AnimadorDe(a->enganchadoA) == this) break;
    }
}

void Animador::SetResaltadoVistas(uint8_t v)
{
    if (v != resaltadoVistas && objetoPrincipal != nullptr)
        objetoPrincipal->SetEstadoVistas(v != 0 ? GEObjetoGrafico::VISTA_CAMBIADA : GEObjetoGrafico::VISTA_IGUAL);
    resaltadoVistas = v;
}

void Animador::SetSinResaltadoEnEscena(uint8_t v)
{
    if (v != 0 && objetoPrincipal != nullptr) {
        GEReferenciaOrden& r = objetoPrincipal->GetReferencia();
        if (r.GetTipo() == GEReferenciaOrden::TIPO_PUNTO)
            r.SetPunto(r.GetRadio() * 1.5f, 0.0f);
        else
            r.SetAltura(0.0f);
        SetCapaPreferente(false);
    }
    SetResaltadoVistas(v);
}

void Animador::SetSinIluminacion(uint8_t v)
{
    if (objetoPrincipal != nullptr) objetoPrincipal->sinIluminar = v;
}

void Animador::SetLuz(uint8_t iluminado)
{
    if (objetoPrincipal != nullptr) objetoPrincipal->iluminado = iluminado;
    if (objetoSombra != nullptr) objetoSombra->iluminado = iluminado;
}

void Animador::SetParamsColocacion(const float parametros[7])
{
    if (parametros == nullptr) return;
    for (int32_t i = 0; i < 7; ++i) paramsColocacion[i] = parametros[i];
    hayParamsColocacion = 1;
}

bool Animador::GetParamsColocacion(float parametros[7]) const
{
    if (!hayParamsColocacion) return false;
    for (int32_t i = 0; i < 7; ++i) parametros[i] = paramsColocacion[i];
    return true;
}

void Animador::SetParamsEfecto(float valor, float xDesde, float xHasta, float yDesde, float yHasta)
{
    efectoGrafico.valor = valor;
    efectoGrafico.xDesde = xDesde;
    efectoGrafico.xHasta = xHasta;
    efectoGrafico.yDesde = yDesde;
    efectoGrafico.yHasta = yHasta;
}

void Animador::SetPlanoEfecto(float a, float b, float c, float d)
{
    efectoGrafico.plano[0] = a;
    efectoGrafico.plano[1] = b;
    efectoGrafico.plano[2] = c;
    efectoGrafico.plano[3] = d;
    efectoGrafico.conPlano = 1;
}

void Animador::SetMarcaRecorte(int32_t v)
{
    if (objetoPrincipal != nullptr) objetoPrincipal->parametros[0] = uint32_t(v);
}

void Animador::SetNivelObjeto(int32_t v)
{
    if (objetoPrincipal != nullptr) objetoPrincipal->desplazamientoVertical = v;
}

void Animador::AvisaPartes()
{
    if (motionBlurCorriendo && objetoPrincipal != nullptr) objetoPrincipal->AvisaPartesA();
}

void Animador::SetInclinacionModelo(float grados, float valor, bool forzar)
{
    if (modelo != nullptr) modelo->SetInclinacion(grados, valor, forzar);
}

void Animador::SetPosicionForzada(const Vector3D& pos)
{
    posReferenciaForzada = pos;
    hayPosReferenciaForzada = 1;
}

void Animador::SetPosOrdenForzada(const Vector3D& pos)
{
    posOrdenForzada = pos;
    hayPosOrdenForzada = 1;
}

void Animador::SetAnguloForzado(const uint32_t& a)
{
    anguloVisual = a;
    hayAnguloVisualForzado = 1;
}

void Animador::CorrigeAnguloGiro(uint32_t nominal, uint32_t pedido)
{
    if (pedido == 0) return;
    const int32_t giro = int32_t(angulo - anguloAnterior);
    const double k = (double(nominal) - double(pedido)) / double(pedido);
    anguloVisual = uint32_t(int64_t(anguloVisual) - int64_t(k * double(giro)));
}
