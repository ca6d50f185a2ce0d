#include "Juego/Bichos/Dummy.h"

#include <cmath>
#include <cstring>
#include <string>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/ReproductorGrafico.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/Mampara.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Bichos/CaraLuces.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Registros/Registros.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

Dummy::~Dummy() { DestruyePartes(); }

// ---- Reading and release ----

void Dummy::Inicializa()
{
    dueno = nullptr;
    zona = nullptr;
    animador = nullptr;
    objetoMundo = nullptr;
    volumenColision = nullptr;
    posicion = Vector3D{};
    sector = nullptr;
    desfaseAngulo = 0;
    angulo = 0;
    tipoZona = 0;
    flags = 0;
    categorias[0] = categorias[1] = 0;
    inicializado = 0;
    animacionReposo = -1;
}

int32_t Dummy::Lee(Bicho* nuevoDueno, const NodoDatos* nodo)
{
    if (inicializado) DestruyePartes();
    Inicializa();
    dueno = nuevoDueno;
    if (dueno != nullptr) {
        posicion = dueno->GetPosicion();
        sector = dueno->GetPoligono();
        angulo = dueno->GetAngulo();
    }
    bool bien = dueno != nullptr && nodo != nullptr;
    if (bien)
        if (const NodoDatos* clave = nodo->GetHijo("ANIMADOR")) bien = LeeAnimador(clave) == 0;
    Muestra(false);
    flags &= ~FL_DUMMY_PINTABLE;
    if (bien)
        if (const NodoDatos* clave = nodo->GetHijo("VOLCOLISION")) bien = LeeVolumenColision(clave) == 0;
    inicializado = bien ? 1 : 0;
    return bien ? 0 : 1;
}

void Dummy::AvisaClaseDesconocida(const char* clave, const char* clase) const
{
    const std::string texto = std::string("dummy of bicho ") + (dueno != nullptr ? dueno->GetNombre() : "") + ": " +
                              clave + " names the unknown class \"" + clase + "\"\n";
    plataforma::SalidaDepuracion(texto.c_str());
}

int32_t Dummy::LeeAnimador(const NodoDatos* nodo)
{
    const NodoDatos* elemento = nodo != nullptr ? nodo->GetHijoIndice(0) : nullptr;
    if (elemento == nullptr || dueno == nullptr) return 1;
    char clase[TAM_CLASE_ANIMADOR_DUMMY] = {};
    elemento->ValorCadena(clase, TAM_CLASE_ANIMADOR_DUMMY);
    const NodoDatos* configuracion = nodo->GetHijoIndice(1);
    if (std::strcmp(clase, "Animador2d") == 0) {
        objetoMundo = new ObjetoMundo;
        return objetoMundo->Lee(dueno->GetEscenario(), configuracion);
    }
    if (RegistroAnimador::BuscaEntrada(clase) == nullptr) {
        AvisaClaseDesconocida("ANIMADOR", clase);
        return 1;
    }
    animador = RegistroAnimador::CreaPorNombre(clase);
    if (animador == nullptr) return 1;
    if (animador->Configura(dueno->GetNombre(), configuracion, dueno->GetEscenario(), true) != 0) return 1;
    animador->SetDueno(dueno);
    return 0;
}

int32_t Dummy::LeeVolumenColision(const NodoDatos* nodo)
{
    const NodoDatos* elemento = nodo != nullptr ? nodo->GetHijoIndice(0) : nullptr;
    const NodoDatos* configuracion = nodo != nullptr ? nodo->GetHijoIndice(1) : nullptr;
    if (elemento == nullptr || configuracion == nullptr) return 1;
    char clase[TAM_CLASE_VOLUMEN_DUMMY] = {};
    elemento->ValorCadena(clase, static_cast<int32_t>(TAM_CLASE_VOLUMEN_DUMMY));
    if (RegistroVolumenesColision::BuscaEntrada(clase) == nullptr) {
        AvisaClaseDesconocida("VOLCOLISION", clase);
        return 1;
    }
    VolumenColision* volumen = RegistroVolumenesColision::CreaPorNombre(clase);
    if (volumen == nullptr) return 1;
    if (volumen->Lee(configuracion) != 0) {
        delete volumen;
        return 1;
    }
    delete volumenColision;
    volumenColision = volumen;
    return 0;
}

void Dummy::CreaZona(int32_t tipo)
{
    delete zona;
    zona = nullptr;
    tipoZona = 0;
    const char* clase = tipo == ZONA_DUMMY_MAMPARA ? "Mampara" : tipo == ZONA_DUMMY_CILINDRO ? "Cilindro" : nullptr;
    if (clase == nullptr) return;
    zona = RegistroFormasVolumen::CreaPorNombre(clase);
    if (zona != nullptr) tipoZona = tipo;
}

void Dummy::Libera()
{
    if (!inicializado) return;
    DestruyePartes();
    inicializado = 0;
}

void Dummy::DestruyePartes()
{
    delete zona;
    delete animador;
    if (objetoMundo != nullptr) {
        objetoMundo->Destruye();
        delete objetoMundo;
    }
    delete volumenColision;
    zona = nullptr;
    animador = nullptr;
    objetoMundo = nullptr;
    volumenColision = nullptr;
}

// ---- Placement ----

int32_t Dummy::GetEscenario() const
{
    if (sector == nullptr || sector->geometria == nullptr || sector->geometria->lista == nullptr) return -1;
    return sector->geometria->lista->GetIndice(sector->geometria);
}

bool Dummy::GetPosicion(Vector3D& donde, PoligonoMapa*& poligono) const
{
    if (!inicializado || sector == nullptr) return false;
    donde = posicion;
    poligono = sector;
    return true;
}

bool Dummy::IsResaltadoActivo() const
{
    const ReproductorGrafico* r = animador != nullptr      ? animador->GetReproductor()
                                  : objetoMundo != nullptr ? objetoMundo->GetReproductor()
                                                           : nullptr;
    return r != nullptr && r->GetModo() != ReproductorGrafico::MODO_PARADO;
}

void Dummy::Muestra(bool mostrar)
{
    if (animador != nullptr)
        animador->SetActivo(mostrar);
    else if (objetoMundo != nullptr)
        objetoMundo->SetVisible(mostrar);
}

int32_t Dummy::SetPosicion(const PosMundo& donde, uint32_t nuevoAngulo)
{
    if (volumenColision == nullptr) return flags;
    const int32_t escenarioAnterior = sector != nullptr ? GetEscenario() : -1;
    const bool habiaSector = sector != nullptr;
    posicion = Vector3D{donde.x, donde.y, donde.z};
    sector = donde.poligono;
    angulo = nuevoAngulo;
    desfaseAngulo = 0;

    const float radio = volumenColision->GetRadio();
    const float altura = volumenColision->GetAltura();
    const int32_t escenario = GetEscenario();
    if (habiaSector && sector != nullptr && escenario != escenarioAnterior) {
        if (animador != nullptr) {
            animador->CambiaEscenario(escenario, sector);
            animador->SetCilindroOrden(radio, altura);
        } else if (objetoMundo != nullptr) {
            objetoMundo->SetPosicion(posicion, escenario);
        }
    }
    Muestra(true);
    flags |= FL_DUMMY_PINTABLE | FL_DUMMY_VISIBLE;
    if (animador != nullptr) animador->SetPosicionForzada(posicion);

    if (zona == nullptr || zona->GetTipo() != FORMA_CILINDRO) CreaZona(ZONA_DUMMY_CILINDRO);
    if (zona != nullptr) {
        static_cast<FormaCilindro*>(zona)->SetCilindro(radio, altura);
        zona->SetPosicion(posicion.x, posicion.y, posicion.z, altura);
        zona->escenario = escenario;
    }
    if (animador != nullptr) animador->SetValorInclinacion(0);
    flags &= ~FL_DUMMY_ASOMADO_CON_BIAS;
    return flags;
}

void Dummy::ColocaPanel(const ColocacionPanel& c)
{
    const int32_t escenarioAnterior = GetEscenario();
    sector = c.sector;
    posicion = c.posicion;
    angulo = c.angulo;
    desfaseAngulo = 0;
    if (animador != nullptr) {
        if (c.conParametros)
            animador->SetParamsColocacion(c.parametros);
        else
            animador->QuitaParamsColocacion();
        animador->SetValorInclinacion(c.conParametros ? 1 : 0);
        animador->SetPosicionForzada(c.puntoForzado);
    }
    if (c.conParametros)
        flags |= FL_DUMMY_ASOMADO_CON_BIAS;
    else
        flags &= ~FL_DUMMY_ASOMADO_CON_BIAS;

    const bool mostrar = sector != nullptr && !c.oculto;
    Muestra(mostrar);
    if (mostrar)
        flags |= FL_DUMMY_PINTABLE;
    else
        flags &= ~FL_DUMMY_PINTABLE;
    const int32_t escenario = GetEscenario();
    if (objetoMundo != nullptr) objetoMundo->SetPosicion(posicion, escenario);
    if (animador != nullptr && escenario != escenarioAnterior) {
        animador->CambiaEscenario(escenario, sector);
        const float dx = c.baseB.x - c.baseA.x, dy = c.baseB.y - c.baseA.y;
        animador->SetCilindroOrden(std::sqrt(dx * dx + dy * dy) / 2.0f, ALTURA_PARAMS_PANEL);
    }

    if (zona == nullptr || zona->GetTipo() != FORMA_MAMPARA) CreaZona(ZONA_DUMMY_MAMPARA);
    if (zona != nullptr && zona->GetTipo() == FORMA_MAMPARA) {
        const float a[3] = {c.baseA.x, c.baseA.y, c.baseA.z}, b[3] = {c.baseB.x, c.baseB.y, c.baseB.z};
        static_cast<Mampara*>(zona)->SetMampara(a, b, c.alturaPanel, false);
    }
}

void Dummy::ColocaSinZona(const PosMundo& donde, uint32_t nuevoAngulo)
{
    sector = donde.poligono;
    posicion = Vector3D{donde.x, donde.y, donde.z};
    angulo = nuevoAngulo;
    desfaseAngulo = 0;
    if (animador != nullptr) animador->SetValorInclinacion(0);
    flags &= ~FL_DUMMY_ASOMADO_CON_BIAS;
}

bool Dummy::ColocaEnVentana(const DatosVentana& ventana)
{
    if (ventana.pintaDummy == 0 || ventana.salida.poligono == nullptr) return false;
    const bool oculto = (ventana.banderas & BANDERA_VENTANA_SIN_DUMMYS) != 0;
    // The peek reference, when the window gives one, is where the leaning figure shows.
    const Vector3D donde =
        ventana.refAsomadoDada ? ventana.refAsomado : Vector3D{ventana.salida.x, ventana.salida.y, ventana.salida.z};
    const PosMundo lugar{donde.x, donde.y, donde.z, ventana.salida.poligono};
    const DatosVentana* otra = ventana.GetEnlazada();
    const DatosVentana* conMarco = ventana.conMarco ? &ventana : otra != nullptr && otra->conMarco ? otra : nullptr;
    if (conMarco == nullptr) {
        if (volumenColision != nullptr) {
            SetPosicion(lugar, ventana.angulo);
        } else {
            ColocaSinZona(lugar, ventana.angulo);
            Activa();
        }
        if (oculto) Desactiva();
        return true;
    }
    ColocacionPanel c;
    c.sector = ventana.salida.poligono;
    c.posicion = donde;
    c.angulo = ventana.angulo;
    c.oculto = oculto ? 1 : 0;
    c.puntoForzado = c.posicion;
    // The frame's two corners are opposite: the panel stands on the lower one's height.
    c.baseA = conMarco->marco1;
    c.baseB = conMarco->marco2;
    c.baseA.z = c.baseB.z = std::fmin(conMarco->marco1.z, conMarco->marco2.z);
    c.alturaPanel = conMarco->alturaMarco;
    ColocaPanel(c);
    return true;
}

void Dummy::Activa()
{
    Muestra(true);
    flags |= FL_DUMMY_PINTABLE;
}

void Dummy::Desactiva()
{
    Muestra(false);
    flags &= ~FL_DUMMY_PINTABLE;
}

void Dummy::ActualizaGrafico()
{
    if (animador != nullptr)
        animador->ActualizaSiVisible(AnguloTotal(), posicion.x, posicion.y, posicion.z, sector, GetEscenario());
    else if (objetoMundo != nullptr)
        objetoMundo->SetPosicionV(posicion, static_cast<int32_t>(AnguloTotal()));
}

// ---- Per tick ----

int32_t Dummy::Actualiza()
{
    ActualizaLuz();
    if (animador != nullptr) {
        animador->Actualiza(sector, AnguloTotal(), posicion.x, posicion.y, posicion.z, false);
        return 0;
    }
    if (objetoMundo != nullptr) objetoMundo->Actualiza(0.0f);
    return static_cast<int32_t>(AnguloTotal());
}

void Dummy::ActualizaLuz()
{
    if (!IsModoNocturnoMundo()) return;
    Iluminacion luz;
    GetIluminacionMundo(posicion, GetEscenario(), luz);
    if (luz.iluminado) {
        flags |= FL_DUMMY_ILUMINADO;
        if (luz.luz != nullptr && GetCaraLuces() != nullptr) GetCaraLuces()->AnadeIluminado(luz.luz, this);
    } else {
        flags &= ~FL_DUMMY_ILUMINADO;
    }
    if (objetoMundo != nullptr) objetoMundo->SetLuz(luz.iluminado ? 1 : 0);
    if (animador != nullptr) animador->SetLuz(luz.iluminado);
}
