#include "Juego/Bichos/Dummy.h"

#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Bichos/ServiciosDummy.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/NodoDatos.h"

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
    reservado[0] = reservado[1] = 0;
    inicializado = 0;
}

int32_t Dummy::Lee(Bicho* nuevoDueno, const NodoDatos* nodo)
{
    if (inicializado) DestruyePartes();
    Inicializa();
    dueno = nuevoDueno;
    if (dueno != nullptr) {
        posicion = dueno->posicion;
        sector = dueno->poligono;
        angulo = dueno->angulo;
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

int32_t Dummy::LeeAnimador(const NodoDatos* nodo)
{
    const NodoDatos* elemento = nodo != nullptr ? nodo->GetHijoIndice(0) : nullptr;
    if (elemento == nullptr || dueno == nullptr) return 1;
    char clase[TAM_CLASE_ANIMADOR_DUMMY] = {};
    elemento->ValorCadena(clase, TAM_CLASE_ANIMADOR_DUMMY);
    const NodoDatos* configuracion = nodo->GetHijoIndice(1);
    if (std::strcmp(clase, "Animador2d") == 0) {
        objetoMundo = new ObjetoMundo;
        return objetoMundo->Lee(dueno->escenario, configuracion);
    }
    ServiciosDummy& s = GetServiciosDummy();
    animador = s.CreaAnimador(clase);
    if (animador == nullptr) return 1;
    if (s.ConfiguraAnimador(animador, dueno->GetNombre(), configuracion, dueno->escenario) != 0) return 1;
    s.SetDuenoAnimador(animador, dueno);
    return 0;
}

int32_t Dummy::LeeVolumenColision(const NodoDatos* nodo)
{
    const NodoDatos* elemento = nodo != nullptr ? nodo->GetHijoIndice(0) : nullptr;
    const NodoDatos* configuracion = nodo != nullptr ? nodo->GetHijoIndice(1) : nullptr;
    if (elemento == nullptr || configuracion == nullptr) return 1;
    char clase[TAM_CLASE_VOLUMEN_DUMMY] = {};
    elemento->ValorCadena(clase, static_cast<int32_t>(TAM_CLASE_VOLUMEN_DUMMY));
    ServiciosBicho& s = GetServiciosBicho();
    VolumenColision* volumen = s.CreaVolumenColision(clase);
    if (volumen == nullptr) return 1;
    if (s.LeeVolumenColision(volumen, configuracion) != 0) {
        s.DestruyeVolumenColision(volumen);
        return 1;
    }
    if (volumenColision != nullptr) s.DestruyeVolumenColision(volumenColision);
    volumenColision = volumen;
    return 0;
}

void Dummy::CreaZona(int32_t tipo)
{
    ServiciosBicho& s = GetServiciosBicho();
    if (zona != nullptr) s.DestruyeFormaVolumen(zona);
    zona = nullptr;
    tipoZona = 0;
    const char* clase = tipo == ZONA_DUMMY_MAMPARA ? "Mampara" : tipo == ZONA_DUMMY_CILINDRO ? "Cilindro" : nullptr;
    if (clase == nullptr) return;
    zona = s.CreaFormaVolumen(clase);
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
    ServiciosBicho& s = GetServiciosBicho();
    if (zona != nullptr) s.DestruyeFormaVolumen(zona);
    if (animador != nullptr) GetServiciosDummy().DestruyeAnimador(animador);
    if (objetoMundo != nullptr) {
        objetoMundo->Destruye();
        delete objetoMundo;
    }
    if (volumenColision != nullptr) s.DestruyeVolumenColision(volumenColision);
    zona = nullptr;
    animador = nullptr;
    objetoMundo = nullptr;
    volumenColision = nullptr;
}

// ---- Placement ----

int32_t Dummy::GetEscenario() const { return GetServiciosDummy().GetEscenarioSector(sector); }

void Dummy::Muestra(bool mostrar)
{
    if (animador != nullptr)
        GetServiciosDummy().SetActivo(animador, mostrar);
    else if (objetoMundo != nullptr)
        objetoMundo->SetVisible(mostrar);
}

int32_t Dummy::SetPosicion(const PosMundo& donde, uint32_t nuevoAngulo)
{
    if (volumenColision == nullptr) return flags;
    ServiciosDummy& s = GetServiciosDummy();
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
            s.CambiaEscenario(animador, escenario);
            s.SetParamsAnim(animador, radio, altura);
        } else if (objetoMundo != nullptr) {
            objetoMundo->SetPosicion(posicion, escenario);
        }
    }
    Muestra(true);
    flags |= FL_DUMMY_PINTABLE | FL_DUMMY_VISIBLE;
    if (animador != nullptr) s.SetPosicionForzada(animador, posicion);

    if (zona == nullptr || zona->GetTipo() != FORMA_CILINDRO) CreaZona(ZONA_DUMMY_CILINDRO);
    if (zona != nullptr) {
        static_cast<FormaCilindro*>(zona)->SetCilindro(radio, altura);
        zona->SetPosicion(posicion.x, posicion.y, posicion.z, altura);
        zona->escenario = escenario;
    }
    if (animador != nullptr) s.SetInclinacion(animador, 0);
    flags &= ~FL_DUMMY_ASOMADO_CON_BIAS;
    return flags;
}

void Dummy::ColocaPanel(const ColocacionPanel& c)
{
    ServiciosDummy& s = GetServiciosDummy();
    const int32_t escenarioAnterior = GetEscenario();
    sector = c.sector;
    posicion = c.posicion;
    angulo = c.angulo;
    desfaseAngulo = 0;
    if (animador != nullptr) {
        if (c.conParametros)
            s.SetParamsColocacion(animador, c.parametros);
        else
            s.QuitaParamsColocacion(animador);
        s.SetInclinacion(animador, c.conParametros ? 1 : 0);
        s.SetPosicionForzada(animador, c.puntoForzado);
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
        s.CambiaEscenario(animador, escenario);
        const float dx = c.baseB.x - c.baseA.x, dy = c.baseB.y - c.baseA.y;
        s.SetParamsAnim(animador, std::sqrt(dx * dx + dy * dy) / 2.0f, ALTURA_PARAMS_PANEL);
    }

    if (zona == nullptr || zona->GetTipo() != FORMA_MAMPARA) CreaZona(ZONA_DUMMY_MAMPARA);
    if (zona != nullptr) s.SetMampara(zona, c.baseA, c.baseB, c.alturaPanel, false);
}

void Dummy::ColocaSinZona(const PosMundo& donde, uint32_t nuevoAngulo)
{
    sector = donde.poligono;
    posicion = Vector3D{donde.x, donde.y, donde.z};
    angulo = nuevoAngulo;
    desfaseAngulo = 0;
    if (animador != nullptr) GetServiciosDummy().SetInclinacion(animador, 0);
    flags &= ~FL_DUMMY_ASOMADO_CON_BIAS;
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
        GetServiciosDummy().ActualizaSiVisible(animador, AnguloTotal(), posicion, sector, GetEscenario());
    else if (objetoMundo != nullptr)
        objetoMundo->SetPosicionV(posicion, static_cast<int32_t>(AnguloTotal()));
}

// ---- Per tick ----

int32_t Dummy::Actualiza()
{
    ActualizaLuz();
    if (animador != nullptr) return GetServiciosDummy().Actualiza(animador, sector, AnguloTotal(), posicion, 0);
    if (objetoMundo != nullptr) objetoMundo->Actualiza(0.0f);
    return static_cast<int32_t>(AnguloTotal());
}

void Dummy::ActualizaLuz()
{
    ServiciosDummy& s = GetServiciosDummy();
    if (!s.IsModoEspecial()) return;
    const LuzEnPosicion luz = s.GetLuzEnPosicion(posicion, GetEscenario());
    if (luz.iluminado) {
        flags |= FL_DUMMY_ILUMINADO;
        if (luz.luz != nullptr) s.AnadeIluminado(luz.luz, this);
    } else {
        flags &= ~FL_DUMMY_ILUMINADO;
    }
    if (objetoMundo != nullptr) objetoMundo->SetLuz(luz.iluminado ? 1 : 0);
    if (animador != nullptr) s.Ilumina(animador, luz);
}
